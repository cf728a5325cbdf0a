/*
 * Adapts the runtime image loader to the layout system, passing on the web fetcher and exposing
 * the image path as "source".
 */
#include "game/components/FendraImageLoader.h"

#include <nlohmann/json.hpp>

#include "game/components/KiroSprite.h"

namespace game {

FendraImageLoader::FendraImageLoader(const ComponentServices& services) {
    if (services.fetch) setFetcher(services.fetch);
}

// The placeholder content is dropped, not kept.
void FendraImageLoader::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) { content->removeFromParent(); }

EditableProperties FendraImageLoader::editableProperties() const { return {{"source", sourcePath()}}; }

void FendraImageLoader::setEditableProperties(const EditableProperties& v) {
    // An empty source is ignored, so it can't clear a picture already set.
    if (auto it = v.find("source"); it != v.end() && it->second.is_string() && !it->second.get<std::string>().empty())
        setSource(it->second.get<std::string>());
}

}  // namespace game
