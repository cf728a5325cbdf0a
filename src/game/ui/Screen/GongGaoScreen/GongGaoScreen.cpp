#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraPanel.h"
#include "game/ground/Config.h"
#include "game/manager/ViewServices.h"

namespace game {

GongGaoScreen::GongGaoScreen() : BaseScreen(NAME) {}

void GongGaoScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_GongGaoScreen");
    closeButton = find<FendraButton>("Btn_close");
    panel = find<FendraPanel>("gonggao");
    if (closeButton) setCloseBtn(*closeButton);
    if (!panel) return;
    panel->setSize(kPanelWidth, kPanelHeight);
    loader_ = std::make_shared<FendraImageLoader>();
    if (const ViewServices* s = services(); s && s->fetcher()) loader_->setFetcher(s->fetcher());
    // The picture keeps its proportions at the panel's width.
    // The panel has measured its content before the picture came, so it measures again.
    FendraImageLoader* loader = loader_.get();
    FendraPanel* p = panel;
    listeners() += loader_->onComplete().add([loader, p] {
        const auto& t = loader->texture();
        if (t.valid() && t.width() > 0) loader->setSize(kPanelWidth, kPanelWidth * t.height() / t.width());
        p->invalidate();
    });
    loader_->setSource(Config::GGURL());
    panel->addContent(loader_);
}

}  // namespace game
