// Desktop client entry: a portrait window showing the game on its 720 by 1280 design
// surface, scaled to fit the desktop.
#include "game/shell/DesktopClient.h"
#include "BuildPaths.h"

int main() {
    game::DesktopClient client(DEFAULT_APP_DIR);
    return client.run();
}
