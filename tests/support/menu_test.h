#pragma once

#include "content/widgets.h"
#include "frame/data/data_controllers.h"
#include "support/game_test.h"

// The booted game, for trying screens and widgets in.
class MenuTest : public GameTest {
protected:
    MenuTest() { Boot(); }

    // Builds something on a canvas of its own, above the menu and kept across loads, and starts it.
    template <class Add>
    auto& Place(Add add) {
        decltype(&add(std::declval<engine::Node&>())) added = nullptr;
        engine::KeepAcrossLoads(Build([&](engine::Node& root) {
            added = &add(content::AddScreenCanvas(root, "Trial", content::CanvasOrder::Consent).node);
        }));
        Step();
        return *added;
    }

    static const std::string& TextOf(const std::string& name) {
        return Named(name).Get<engine::Text>()->text;
    }
    static int Coins() { return Resolve<GameResourcesController>().Coins(); }
    static int Level() { return Resolve<GameProgressController>().CurrentLevel(); }
    int Loads() const { return CountLogged("Analytics - StartLevel:"); }
};
