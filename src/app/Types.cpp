#include "app/Types.h"

#include "behaviours/lab/BoTestTube.h"
#include "behaviours/lab/BoTestTubeCup.h"
#include "behaviours/lab/BoTestTubeLamp.h"
#include "behaviours/lab/ChemicalAgent.h"
#include "behaviours/lab/Disinfectant.h"
#include "behaviours/lab/Tellurion.h"
#include "behaviours/props/BeltGift.h"
#include "behaviours/props/BeltGiftBox.h"
#include "behaviours/props/BigToothBrush.h"
#include "behaviours/props/BoBathtub.h"
#include "behaviours/props/BoBucket.h"
#include "behaviours/props/BoClosesTool.h"
#include "behaviours/props/BoHotSpring.h"
#include "behaviours/props/BoMoveBeltX.h"
#include "behaviours/props/BoPond.h"
#include "behaviours/props/BoSleepingBag.h"
#include "behaviours/props/BooAgentia.h"
#include "behaviours/props/CallToothFairy.h"
#include "behaviours/props/CleanStainTool.h"
#include "behaviours/props/DentalChair.h"
#include "behaviours/props/Dishwasher.h"
#include "behaviours/props/DriftBottle.h"
#include "behaviours/props/FireControlObject.h"
#include "behaviours/props/FireHydrantComponent.h"
#include "behaviours/props/FlowerFloor.h"
#include "behaviours/props/KaoxiangFunction.h"
#include "behaviours/props/Kettle.h"
#include "behaviours/props/MagicBed.h"
#include "behaviours/props/MonsterHead.h"
#include "behaviours/props/PetHead.h"
#include "behaviours/props/PetMouth.h"
#include "behaviours/props/Pit.h"
#include "behaviours/props/PitComponent.h"
#include "behaviours/props/PrisonPhotos.h"
#include "behaviours/props/ProtectiveTimeEffectPlay.h"
#include "behaviours/props/RestaurantBackgroundComponent.h"
#include "behaviours/props/ScrollGoods.h"
#include "behaviours/props/SlmCup.h"
#include "behaviours/props/SofaBed.h"
#include "behaviours/props/SofaBedSpecial.h"
#include "behaviours/props/StackedGoods.h"
#include "behaviours/props/ToothFaeryBlink.h"
#include "behaviours/props/ToothFairy.h"
#include "behaviours/props/ToothFairyDoor.h"
#include "behaviours/props/TrashRecycling.h"
// The Christmas tree and the gem box
#include "behaviours/props/ChristmasTree.h"
#include "behaviours/props/ChristmasTreeBtn.h"
#include "behaviours/props/GemBoxFunction.h"
#include "behaviours/props/GemstoneFunction.h"
// The sports hall
#include "behaviours/props/BasketballHoop.h"
#include "behaviours/props/BilliardsBar.h"
#include "behaviours/props/BilliardsTable.h"
#include "behaviours/props/ChildrenSlide.h"
#include "behaviours/props/HaircutFunction.h"
#include "behaviours/props/HuaHuaTi.h"
#include "behaviours/props/ObjectPhysicsComponent.h"
#include "behaviours/props/Podium.h"
#include "behaviours/props/TimerEventComponent.h"
#include "behaviours/props/TimerTouchEvent.h"
#include "behaviours/props/Trigger2DEvent.h"
// The ski room's slopes
#include "behaviours/props/BoSki.h"
#include "behaviours/props/BoSlidingArea.h"
#include "behaviours/props/BoSnowHole.h"
#include "behaviours/props/IceRink.h"
#include "behaviours/props/theatre/ClownBar.h"
#include "behaviours/props/theatre/ClownLight.h"
// The school
#include "behaviours/props/theatre/JokerPlatform.h"
#include "behaviours/props/theatre/TheaterCurtain.h"
#include "behaviours/school/BoLine.h"
#include "behaviours/school/BoLinesDrawer.h"
#include "behaviours/school/BoLinesDrawerErase.h"
#include "behaviours/ski/MainSkiComponent.h"
#include "behaviours/ski/SkiBackgroundComponent.h"
#include "behaviours/ski/SkiLift.h"
#include "behaviours/ski/SkiLiftSpecial.h"
#include "behaviours/ski/SkiResortTurnplate.h"
#include "behaviours/ski/SkiResortTurnplateBack.h"
#include "behaviours/ski/SkiTurnplateEvent.h"
#include "behaviours/ski/SkiTurnplateEventComponent.h"
#include "behaviours/touch/AnimationRelation.h"
#include "behaviours/touch/BoAddOnceSke.h"
#include "behaviours/touch/BoAddSke.h"
#include "behaviours/touch/BoAnim.h"
#include "behaviours/touch/BoAnimRelation.h"
#include "behaviours/touch/BoAudio.h"
#include "behaviours/touch/BoChangeDirectionX.h"
#include "behaviours/touch/BoChangeSprite.h"
#include "behaviours/touch/BoCloneSke.h"
#include "behaviours/touch/BoCountAnimRelation.h"
#include "behaviours/touch/BoCreate.h"
#include "behaviours/touch/BoCreateArr.h"
#include "behaviours/touch/BoCustomVedioClip.h"
#include "behaviours/touch/BoCutSpriteHeight.h"
#include "behaviours/touch/BoDireByX.h"
#include "behaviours/touch/BoEffectByCount.h"
#include "behaviours/touch/BoMove.h"
#include "behaviours/touch/BoOnceCustomEffect.h"
#include "behaviours/touch/BoOnceEffect.h"
#include "behaviours/touch/BoOncePos.h"
#include "behaviours/touch/BoOnceStopAudio.h"
#include "behaviours/touch/BoPlayOnceSkeHide.h"
#include "behaviours/touch/BoPlayOnceSkeRemove.h"
#include "behaviours/touch/BoRegByColid.h"
#include "behaviours/touch/BoSandbag.h"
#include "behaviours/touch/BoSke.h"
#include "behaviours/touch/BoSpriteColor.h"
#include "behaviours/touch/BoSwichSprite.h"
#include "behaviours/touch/BoSwing.h"
#include "behaviours/touch/BoVedio.h"
#include "engine/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/CrashReportBootstrap.h"
#include "framework/core/Init.h"
#include "framework/fx/EffectsManager.h"
#include "framework/mainmap/CarComponent.h"
#include "framework/mainmap/Drifters.h"
#include "framework/mainmap/FarBackComponent.h"
#include "framework/mainmap/Lights.h"
#include "framework/mainmap/MainCameraComponent.h"
#include "framework/mainmap/MapMarkers.h"
#include "framework/mainmap/Motions.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/EditorForPlat.h"
#include "framework/rooms/JumpSceneComponent.h"
#include "framework/ui/BackLoginComponent.h"
#include "framework/ui/BeginPlay.h"
#include "framework/ui/LoadScene_MainUIControl.h"
#include "framework/ui/LoadingComponent.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/QuitRoomComponent.h"
#include "framework/ui/RestControl.h"
#include "framework/ui/SettingControl.h"
#include "framework/ui/UI.h"
#include "framework/ui/UIRoomFactory.h"
#include "framework/units/ColliderPoints.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionComponent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/BellFunction.h"
#include "functions/devices/ColorContainer.h"
#include "functions/devices/CupboardFunction.h"
#include "functions/devices/CurtainsFunction.h"
#include "functions/devices/FunctionBoll.h"
#include "functions/devices/FunctionGlass.h"
#include "functions/devices/FunctionPlay.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/devices/FunctionSuspension.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/devices/MusicMultifunctionPlay.h"
#include "functions/devices/MustonComponent.h"
#include "functions/devices/NumberTakingFunction.h"
#include "functions/devices/RollingFuncion.h"
#include "functions/devices/SongBingMenFunction.h"
#include "functions/devices/TVFunction.h"
#include "functions/devices/WashingMachineFunction.h"
#include "functions/helpers/ActionCase.h"
#include "functions/helpers/DragPhysics.h"
#include "functions/helpers/LoopEffectCase.h"
#include "interaction/characters/FacialComponent.h"
#include "interaction/characters/FootComponent.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/IndexComponent.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/drag/ObjectMoveFunctionDetection.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/drag/TimerFunction.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/FoldDetection.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/dress/ReplacementClothingDetection.h"
#include "interaction/surfaces/MaskComponent.h"
#include "interaction/surfaces/MoveComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/RotationComponent.h"
#include "interaction/surfaces/UnitPlacePlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "interaction/touch/MouseEvent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/ObjectStateRealComponent.h"
#include "interaction/touch/TouchEvent.h"
#include "nodegraph/TreeComponent.h"

namespace rt {

void RegisterTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    types.Add<NamedReferences>();

    // Node graphs
    types.AddAsset<nodegraph::Tree>("graph");
    types.Add<TreeComponent>();

    // Start-up and screens
    types.Add<Init, CrashReportBootstrap, BeginPlay, LoadScene_MainUIControl, LoadiongUI>();
    types.Add<SettingControl, RestControl, LoadingComponent, QuitRoomComponent, UI, BackLoginComponent>();

    // Units and surfaces
    types.Add<Item, ItemStateComponent, Unit, UnitsAll, UnitManager, ColliderPoints>();
    types.Add<PlatformComponent, UnitPlatformComponent, UnitPlacePlatformComponent, MoveComponent, RotationComponent>();
    types.Add<MaskComponent>();

    // Touch
    types.Add<TouchEvent, MouseEvent, ObjectStateComponent, ObjectStateRealComponent>();

    // Dragging and dropping
    types.Add<ObjectDragRealComponent, ObjectLayDownComponent, TimerFunction, OperationUnitComponent>();
    types.Add<ObjectMoveFunctionDetection>();

    // Characters
    types.Add<PlayerComponent, HandComponent, FootComponent, FacialComponent, HairComponent, IndexComponent>();
    types.Add<MonsterComponent, MonsterHandComponent, MonsterFootComponent>();

    // Dress-up
    types.Add<DressConfigComponent, ReplacementClothingComponent, FoldDetection, ReplacementClothingDetection>();

    // Rooms
    types.Add<BackgroundComponent, BackgroundSkyComponent, CameraComponent, JumpSceneComponent, UIRoomComponent>();
    types.AddAs<Model::BackgroundComponent>("Model.BackgroundComponent");
    types.Add<AddPlayerViewComponent>();
    // The ids by which room layouts name surfaces
    types.Add<EditorForPlat>();

    // Effects and sounds
    types.Add<EffectsManager>();

    // The function system
    types.Add<FunctionManager, FunctionCompent, FunctionSprite, ColorContainer, GifeBoxFunction>();
    types.Add<ActionCase, LoopEffectCase, DragPhysics>();
    // The shop's devices, and the scoreboard
    types.Add<NumberTakingFunction, RollingFuncion, FunctionSuspension, FunctionBoll>();

    // The home's devices
    types.Add<CupboardFunction, WashingMachineFunction, FunctionPlay, TVFunction, BellFunction>();
    types.Add<CurtainsFunction, FunctionGlass, SongBingMenFunction>();

    // The garden's plants and their fruit
    types.Add<FunctionComponent, MustonComponent>();

    // Water, bathroom and bedroom props
    types.Add<BoPond, BoPondFloat, DriftBottle, BoHotSpring, BoHotSpringBtn, BoBathtub, BoBucket, BoClosesTool>();
    types.Add<SofaBed, SofaBedSpecial, ProtectiveTimeEffectPlay, BooAgentia, MagicBed, SlmCup, BoSleepingBag>();

    // Touch behaviours: one-shots, toggles and skeleton add-ons
    types.Add<BoOnceAnim, BoOnceAudio, BoOnceStopAudio, BoOnceVedio, BoOnceChangeSprite, BoSwichSprite>();
    types.Add<BoCutSpriteHeight, BoOnceSpriteColor, BoOnceMove, BoOncePos, BoOnceSke, BoCloneSke>();
    types.Add<BoOnceAnimRelation, BoOnceAnimationRelation, BoCountAnimRelation, BoOnceEffect, BoOnceCustomEffect>();
    types.Add<BoEffectByCount, BoCreate, BoCreateArr, BoChangeDirectionX, BoDireByX, BoSwing, BoSandbag>();
    types.Add<BoRegByColid, BoAnim, BoAudio, BoVedio, BoChangeSprite, BoSpriteColor, BoMove, BoSke>();
    types.Add<BoAnimRelation, AnimationRelation, BoAddSke, BoAddOnceSke, BoPlayOnceSkeHide, BoPlayOnceSkeRemove>();
    types.Add<BoCustomVedioClip>();

    // The main map
    types.Add<MainCameraComponent, HouseComponent, WayLightComponent, FarHouseComponent, FarBackComponent>();
    types.Add<SunMoonComponent, LuminComponent, LightComponent, LampLight, CarComponent>();
    types.Add<AutoSwingComponent, JumpComponent, WobbleComponent, LeafComponent, FlyComponent>();

    // Planting pits, the shovel's and the watering can's work there, and the flower beds
    types.Add<Pit, PitComponent, Kettle, FlowerFloor>();

    // The restaurant's stains, mop, dishwasher, oven and waste bin, and the shop's scrolling shelf and stacked goods
    types.Add<RestaurantBackgroundComponent, CleanStainTool, Dishwasher, KaoxiangFunction, TrashRecycling>();
    types.Add<ScrollGoods, StackedGoods>();
    // The gift belt, its boxes, and the plain conveyor
    types.Add<BeltGift, BeltGiftBox, BoMoveBeltX>();
    // The dentist's chair, the big toothbrush, and where the tooth fairy is called to
    types.Add<DentalChair, BigToothBrush, CallToothFairy>();
    // The tooth fairy, her eyes and her door
    types.Add<ToothFairy, ToothFaeryBlink, ToothFairyDoor>();
    // The faces of pets and monsters
    types.Add<PetHead, PetMouth, MonsterHead>();
    // The sports hall: billiards, the hoop, the slides, the podium, and the stopwatches with their shared clock
    types.Add<BilliardsTable, ObjectPhysicsComponent, BilliardsBar, BasketballHoop, ChildrenSlide, HuaHuaTi, Podium>();
    types.Add<TimerEventComponent, TimerTouchEvent>();
    // The ski room: its slope, the chair lift with its buttons, the far chairs, and the toy skier on the map
    types.Add<SkiBackgroundComponent, SkiLift, SkiResortTurnplate, SkiResortTurnplateBack>();
    types.Add<SkiTurnplateEvent, SkiTurnplateEventComponent, SkiLiftSpecial, MainSkiComponent>();
    // The laboratory: test tubes, their cup and its burner, the colour dispenser, the disinfectant, and the globe
    types.Add<BoTestTube, BoTestTubeCup, BoTestTubeLamp, ChemicalAgent, Disinfectant, Tellurion>();
    // The station's fire drill and the police photo wall
    types.Add<FireHydrantComponent, FireControlObject, PrisonPhotos>();
    // The theatre's stage and its sets, the clown bar, the stage lamps and the clowns' platforms
    types.Add<TheaterCurtain, ClownBar, ClownLight, JokerPlatform>();
    // A relay of trigger zones, which props add to their children
    types.Add<Trigger2DEvent>();
    // The ski room's slope, its four sliding lanes, the ice rink and the snow holes
    types.Add<BoSki, BoSlidingArea, IceRink, BoSnowHole>();
    // The home's Christmas tree and its switch, and the shop's gem box and its gems
    types.Add<ChristmasTree, ChristmasTreeBtn, GemBoxFunction, GemstoneFunction>();
    // The salon's hair machines
    types.Add<HaircutFunction>();
    // The school: the blackboard, its strokes and eraser, and the music device's lamps
    types.Add<BoLine, BoLinesDrawer, BoLinesDrawerErase, MusicMultifunctionPlay>();
}

}  // namespace rt
