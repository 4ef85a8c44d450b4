// Small helpers for texts, files, vectors, nodes and waits.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class Utils {
public:
    static std::string Md5Sum(std::string_view text);
    // The default stands for a text that is not a decimal number or is out of range.
    static float stringToFloat(std::string_view value, float defaultValue);
    static int getSDKInt();

    // Names are relative to the data folder.
    static void ensureFolderExists(const std::string& folder);
    static bool doesFileExist(const std::string& filename);

    static Vec3 setX(Vec3 v, float x) { return {x, v.y, v.z}; }
    static Vec3 setY(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec3 setZ(Vec3 v, float z) { return {v.x, v.y, z}; }
    static Vec3 setXY(Vec3 v, float x, float y) { return {x, y, v.z}; }
    static Vec3 setXZ(Vec3 v, float x, float z) { return {x, v.y, z}; }
    static Vec3 setYZ(Vec3 v, float y, float z) { return {v.x, y, z}; }
    static Vec2 setX(Vec2 v, float x) { return {x, v.y}; }
    static Vec2 setY(Vec2 v, float y) { return {v.x, y}; }
    static Vec2 addX(Vec2 v, float amountX) { return {v.x + amountX, v.y}; }

    static Color setAlpha(Color color, float alpha) { return color.withAlpha(alpha); }
    static void setGraphicAlpha(auto& graphic, float alpha) { graphic.setColor(graphic.color().withAlpha(alpha)); }

    // Destroys every child but the excluded one, last first.
    static void clear(Node& parent, const Node* exclude = nullptr);

    // The T on the component's node, which is added if it is missing.
    template <class T>
    static T& getSingletonComponent(const Component& component) {
        T* found = component.node().get<T>();
        return found ? *found : component.node().add<T>();
    }
};

class TransformX {
public:
    static void setLocalPositionY(Node& node, float value) { node.setLocalY(value); }
    static void setLocalPositionZ(Node& node, float value) { node.setLocalZ(value); }
};

// A wait is a plain value here, so there is nothing to cache.
class WFSProvider {
public:
    static constexpr Wait get(float length) { return seconds(length); }
};
