#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/playtest/Player.h"
#include "engine/core/Engine.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/PlayTest.h"

namespace rt {

/// One shipped room, played by touch through `playtest`'s commands in an offscreen window. With ROUNDTOWN_SHOTS set,
/// `Shot` saves pictures there.
class ShippedRoomTest : public PlayTest {
protected:
    /// `settle` is played right after entering, before a test looks at the room.
    explicit ShippedRoomTest(std::string room, std::string settle = "")
        : room_(std::move(room)), settle_(std::move(settle)) {}
    ~ShippedRoomTest() override {
        player.reset();
        engine.reset();
    }

    void Open() {
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Boot();
        Play("start\nenter " + room_ + "\n" + settle_);
    }
    /// Leaves, starts the game anew on the same saves, and enters the room again.
    void Restart() {
        Play("leave\n");
        player.reset();
        RestartEngine();
        Open();
    }
    void Play(const std::string& script) {
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS"))
            Play(std::string("shot ") + folder + "/" + name + ".png\n");
    }

    static Unit& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return *unit;
    }
    static Object& Part(std::int64_t id, std::string_view path) {
        const Ref<Object> part = Live(id).Entity().Find(path);
        if (!part) throw std::runtime_error("no part " + std::string(path));
        return *part;
    }
    /// The template of the unit that carries this one, or 0.
    static std::int64_t HolderOf(std::int64_t id) {
        const Ref<Unit> holder = Live(id).Entity().Parent()->GetComponentInParent<Unit>();
        return holder ? unit_parts::TemplateIdOf(*holder) : 0;
    }
    /// The playtest's words for a point of the world: pixels from the top left of the screen.
    static std::string At(Vec2 world) {
        const Vec2 screen = Camera::Main()->WorldToScreen({world, 0});
        return std::to_string(static_cast<int>(screen.x)) + " " +
               std::to_string(static_cast<int>(screen::Height() - screen.y));
    }
    static Vec2 Middle(const Object& part) { return part.GetComponent<Collider2D>()->WorldBounds().Center(); }

    Window window{{.size = {1334, 750}, .offscreen = true}};
    std::unique_ptr<Player> player;
    std::ostringstream out;

private:
    std::string room_, settle_;
};

}  // namespace rt
