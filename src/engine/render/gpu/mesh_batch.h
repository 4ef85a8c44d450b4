// Draws runs of mesh renderers that share a mesh and a texture as instances of one draw call.
#pragma once

#include <compare>
#include <unordered_map>

#include "engine/render/environment.h"
#include "engine/render/gpu/device_state.h"
#include "engine/render/gpu/texture_store.h"
#include "engine/render/gpu/view.h"
#include "engine/render/mesh_renderer.h"

struct MeshScene {
    View view;
    Vec3 eye{0};
    Light light;
    Fog fog;
};

class MeshBatch {
public:
    /// What the instances of one draw call have in common.
    struct Kind {
        const Mesh* mesh = nullptr;
        const PictureData* texture = nullptr;
        bool solid = true;
        bool doubleSided = false;
        bool mirrored = false;

        auto operator<=>(const Kind&) const = default;
    };

    MeshBatch(DeviceState& device, TextureStore& textures);

    static Kind kindOf(const MeshRenderer& renderer);

    void setScene(const MeshScene& scene);
    void add(const MeshRenderer& renderer);
    void flush();

    /// Frees the buffers of meshes that no renderer has any more.
    void releaseUnwanted();

private:
    struct Instance {
        Vec4 modelRows[3];
        Vec4 color;
        Vec4 emissionAndSelfLit;
        Vec4 rim;
        Vec4 tilingAndOffset;
        Vec4 switches;  // bends, fogged, soft edge, covers
    };
    struct Buffers {
        Buffers(const Mesh& mesh, const Buffer& instances);

        VertexArray layout;
        Buffer vertices{Buffer::Kind::Vertices};
        Buffer indices{Buffer::Kind::Indices};
    };
    struct Shader {
        explicit Shader(std::string_view fragmentSource);
        void setScene(const MeshScene& scene) const;

        Program program;
        ViewUniforms view;
        int environment;
    };

    DeviceState& device_;
    TextureStore& textures_;
    Shader plain_;
    Shader textured_;
    Buffer instanceBuffer_{Buffer::Kind::Vertices};
    std::unordered_map<std::shared_ptr<const Mesh>, Buffers> buffers_;

    std::vector<Instance> instances_;
    const MeshRenderer* leader_ = nullptr;  // the first of the pending instances
    Kind kind_;
};
