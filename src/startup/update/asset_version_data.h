#pragma once

#include <map>
#include <string>

#include "engine/base/fields.h"

// A list of bundle versions as a JSON record, for the game code. The framework never reads one.
namespace AssetBundleHelper {

struct AssetBundleInfo {
    std::string version;
    std::string md5;
    std::string size;

    static void Describe(Engine::Fields<AssetBundleInfo>& fields) {
        fields.Add("version", &AssetBundleInfo::version);
        fields.Add("md5", &AssetBundleInfo::md5);
        fields.Add("size", &AssetBundleInfo::size);
    }
};

struct AssetVersionData {
    std::string version;
    std::string subPackageVersion;
    std::map<std::string, AssetBundleInfo> assets_list;  // by bundle name

    static void Describe(Engine::Fields<AssetVersionData>& fields) {
        fields.Add("version", &AssetVersionData::version);
        fields.Add("subPackageVersion", &AssetVersionData::subPackageVersion);
        fields.Add("assets_list", &AssetVersionData::assets_list);
    }
};

}  // namespace AssetBundleHelper
