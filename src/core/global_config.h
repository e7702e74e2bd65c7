/*
 * Fixed path pieces and whole paths, kept as compile-time character arrays. Some paths start at
 * the asset root and others at a folder below it, so check where a constant begins before joining
 * it to another.
 */
#pragma once

// The asset folders and packaged files that the framework and the game code share.
namespace Config::GlobalConfig {

inline constexpr char AssetRootPath[] = "Assets";
inline constexpr char DynamicResPathName[] = "DynamicRes";
inline constexpr char ScriptableObject[] = "ScriptableObjects";
inline constexpr char PrefabsPathName[] = "Prefabs";
// The longer paths are spelled out, not built from the pieces above: renaming a folder means
// changing each constant that contains it.
inline constexpr char DynamicResPrePath[] = "Assets/DynamicRes";
inline constexpr char DynamicScriptablePath[] = "Assets/DynamicRes/ScriptableObjects";
// The dot is part of the value, so it is appended straight to a bare name.
inline constexpr char PrefabExtName[] = ".prefab";

inline constexpr char ServerCfgFile[] = "cfg.txt";
inline constexpr char LanguageCfgFile[] = "Config/language.txt";

inline constexpr char SkeletonPrefabPath[] = "Prefabs/Skeleton";
inline constexpr char SkeletonPrefabPathUI[] = "Prefabs/Skeleton/UI";
inline constexpr char SkeletonPrefabPathEffectUI[] = "Prefabs/Skeleton/EffectUI";
inline constexpr char SkeletonPrefabPathBattle[] = "Prefabs/Skeleton/Battle";
inline constexpr char SkeletonPrefabPathBattleUI[] = "Prefabs/Skeleton/BattleUI";
// The folder is plain "Animator", unlike its neighbours, whose last folder repeats the end of the
// constant's name.
inline constexpr char SkeletonPrefabPathBattleAnimatorUI[] = "Prefabs/Skeleton/Animator";

inline constexpr char UIResPathName[] = "UI";
inline constexpr char UIAtlasResPathName[] = "UIAtlas";
inline constexpr char UIResPath[] = "Assets/DynamicRes/UI";
inline constexpr char UIAtlasResPath[] = "Assets/DynamicRes/UIAtlas";
inline constexpr char UIPrefabPath[] = "Prefabs/UI";
inline constexpr char UIAtlasSettingPath[] =
    "Assets/DynamicRes/ScriptableObjects/Misc/AtlasSetting.asset";
inline constexpr char PlayerHeadPath[] = "UI/HeroHead";
inline constexpr char PlayerHeadBorderPath[] = "UI/Headborder";

}  // namespace Config::GlobalConfig
