/*
 * Assembles the desktop side of a game: console, settings store, window, fonts, display engine,
 * event platform and memory report. open creates them in the order they depend on each other, host
 * hands them to a game module as plain pointers, and the destructor takes them apart. The kit
 * keeps ownership throughout, so those pointers hold only while it lives, and host is meant for
 * after open has returned true.
 */
#include "runtime/platform/DesktopWindowKit.h"

#include "runtime/audio/AudioBackend.h"
#include "runtime/console/Console.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/FontProvider.h"
#include "runtime/loop/FrameTrace.h"
#include "runtime/loop/Loop.h"
#include "runtime/log/Log.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/platform/MemoryReport.h"
#include "runtime/render/SdlRenderBackend.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/KeyValueStore.h"

namespace rt {

DesktopWindowKit::DesktopWindowKit(Loop& loop, AppDirectories directories)
    : loop_(loop), dirs_(std::move(directories)) {}

DesktopWindowKit::~DesktopWindowKit() {
    // The probe reads the window and the fonts, so it goes before either is destroyed.
    memoryProbe_.disconnect();
#ifdef DEV_CONSOLE
    // The checks here and below let a kit be destroyed that was never opened or whose window
    // failed.
    if (console_) console_->removeCommand("memory");
#endif
    // The render listener uses trace_ and window_, so it is disconnected while both exist.
    frames_.clear();
    // The loop holds a plain pointer to the trace, which this object owns.
    if (trace_) loop_.setTrace(nullptr);
    if (engine_) engine_->nativeStage().removeChildren();
    engine_.reset();  // the display tree goes before the window
    platform_.reset();
    // The global provider points at fonts_ and must be cleared before fonts_ is freed.
    setFontProvider(nullptr);
    fonts_.reset();
    window_.reset();
    if (console_) console_->uninstall();
}

bool DesktopWindowKit::open(int designWidth, int designHeight) {
    // Console and settings are made before the window, so they exist even when open returns false.
    console_ = std::make_unique<Console>(dirs_.storage);
    config_ = std::make_unique<KeyValueStore>(dirs_.storage, "config");
    window_ = SdlWindow::open("Vendaril", designWidth, designHeight);
    if (!window_) return false;
    // The device probe runs beside the rest of start-up; the sound backend takes its result.
    AudioBackend::openInBackground();
    fonts_ = std::make_unique<TtfFontProvider>();
    setFontProvider(fonts_.get());
    engine_ = std::make_unique<DisplayEngine>(float(window_->width()), float(window_->height()));
    // The backend is part of the window, which is why the window must outlive the engine.
    engine_->setBackend(&window_->backend());
    platform_ = std::make_unique<DesktopPlatform>(loop_, *engine_);
    frames_ = engine_->drive(loop_);
    // Without a trace asked for by the environment, this is null and no listener is added.
    if ((trace_ = FrameTrace::fromEnvironment())) {
        loop_.setTrace(trace_.get());
        // After the engine's own render listener: a frame it presented is marked.
        frames_ += loop_.onRender([this, shown = window_->sdlBackend().presents()]() mutable {
            // The count of presented frames is compared with the last one seen, so a turn in which
            // nothing was presented leaves no mark.
            if (window_->sdlBackend().presents() == shown) return;
            shown = window_->sdlBackend().presents();
            trace_->mark("present");
        });
    }
    memoryProbe_ = memory_->probes.add([this](std::vector<MemoryReport::Line>& out) {
        const TextureData::Tally pictures = TextureData::tally();
        out.push_back({"pictures' own pixels", pictures.bytes, pictures.resident});
        // The pictures not resident: 10 in all with 4 resident gives 6, with no bytes counted for
        // them.
        out.push_back({"pictures held by their texture alone", 0, pictures.pictures - pictures.resident});
        const SdlRenderBackend& backend = window_->sdlBackend();
        out.push_back({"textures", backend.textureBytes(), std::int64_t(backend.cachedTextures())});
        out.push_back({"copies at a drawn size", backend.fittedBytes(), std::int64_t(backend.fittedTextures())});
        out.push_back({"glyph pages", fonts_->pageBytes(), std::int64_t(fonts_->cachedGlyphs())});
        // The base alone: each kind adds its own members.
        out.push_back({"display objects", DisplayObject::alive() * std::int64_t(sizeof(DisplayObject)),
                       DisplayObject::alive()});
    });
#ifdef DEV_CONSOLE
    console_->addCommand("memory", [this](const ConsoleCall& call) {
        // Trimming comes first, so the figures logged next show its effect.
        if (!call.args.empty() && call.args[0] == "trim") MemoryReport::trim();
        log("memory", memory_->text());
    });
#endif
    return true;
}

GameModuleHost DesktopWindowKit::host(DisplayObjectContainer& parent) const {
    GameModuleHost h;
    h.loop = &loop_;
    h.engine = engine_.get();
    h.parent = &parent;
    h.config = config_.get();
    h.fonts = fonts_.get();
    h.console = console_.get();
    h.directories = dirs_;
    h.memory = memory_.get();
    return h;
}

}  // namespace rt
