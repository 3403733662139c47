#pragma once

#include <array>

namespace rt {

/// The effects that the game's own code plays, by their keys in the effects bundle. Cases and item settings name
/// further ones.
struct Effect {
    static constexpr const char* kSparkle = "1002";        ///< Something changes by magic: wrapped, frozen, cured.
    static constexpr const char* kSplash = "1016";         ///< A drop lands; a camera flashes.
    static constexpr const char* kSleep = "1019";          ///< Drifting z's over a sleeper's head, kept and looped.
    static constexpr const char* kChangeClothes = "1021";  ///< A character's outfit is swapped.
    static constexpr const char* kGiftOpens = "1023";      ///< A gift box bursts open; a new hair style is revealed.
    static constexpr const char* kCombine = "1024";        ///< Two foods meet, or make a third.
    static constexpr const char* kTransform = "1054";      ///< A thing turns into its other form.
    static constexpr const char* kTwinkle = "1009";        ///< A sparkling toy is tapped.
    static constexpr const char* kTapBurst = "1044";       ///< A tap effect's burst, where its unit shows it.
    static constexpr const char* kSwapPuff = "1055";       ///< A unit turns into another in the finger.
};

/// The clips that many rules share, by their names below "music/".
struct Sound {
    static constexpr const char* kPickUp = "通用-提起道具";
    static constexpr const char* kPutDown = "通用-放下道具";
    static constexpr const char* kEat = "通用-吃";
    static constexpr const char* kDrink = "通用-喝";
    static constexpr const char* kShutter = "照相机点击的快门音效";  ///< Both cameras, before any music of their own.
};

/// The pictures below "Picture/" in the built-in resources that the game's own code shows.
struct Picture {
    static constexpr const char* kDrop = "水滴";  ///< A drop of dye that falls from what is tilted.
    /// What the instant camera's print shows, one of them at random.
    static constexpr std::array<const char*, 5> kPhotos{"拍立得照片1", "拍立得照片2", "拍立得照片3", "拍立得照片4",
                                                        "拍立得照片5"};
};

/// The templates below "Shader/" in the built-in resources that the game's own code makes.
struct BuiltInTemplate {
    static constexpr const char* kStream = "liu";  ///< A pouring stream with its particles.
};

}  // namespace rt
