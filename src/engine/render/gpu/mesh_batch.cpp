/*
 * Gathers mesh renderers in a list of instances for as long as their Kind stays the same, and
 * draws the list with one call when the kind changes or flush() is called. Buffers for a mesh are
 * made the first time it is drawn and kept until nothing else holds the mesh. All meshes read
 * their instances from one shared buffer, which is refilled for every draw. The scene must be set
 * before renderers are added, since its values live in the shader programs and apply when the
 * batch is flushed.
 */
#include "engine/render/gpu/mesh_batch.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/scene/node.h"

namespace {

// All the lighting is here, to keep the work for each pixel small.
constexpr std::string_view VERTEX_SHADER = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec3 normal;
    layout(location = 2) in vec2 vertexUv;
    layout(location = 3) in vec4 vertexColor;
    layout(location = 4) in mat3x4 modelRows;
    layout(location = 7) in vec4 color;
    layout(location = 8) in vec4 emissionAndSelfLit;
    layout(location = 9) in vec4 rim;
    layout(location = 10) in vec4 tilingAndOffset;
    layout(location = 11) in vec4 switches;
    uniform vec4 environment[6];
    out vec2 uv;
    out vec4 tint;
    out vec3 glow;
    void main() {
        vec3 eye = environment[0].xyz;
        vec3 ambient = environment[1].rgb;
        vec3 sun = environment[2].rgb;
        vec3 toSun = environment[3].xyz;
        vec4 fogColor = environment[4];
        vec2 fogRange = environment[5].xy;

        vec3 point = vec4(position, 1.0) * modelRows;
        vec3 x = modelRows[0].xyz, y = modelRows[1].xyz, z = modelRows[2].xyz;
        vec3 outward = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * dot(x, cross(y, z)));
        float range = distance(eye, point);
        float facing = dot(outward, eye - point) / range;

        vec3 light = mix(ambient + sun * max(dot(outward, toSun), 0.0), vec3(1.0), emissionAndSelfLit.w);
        float grazing = 1.0 - min(abs(facing), 1.0);
        float fog = clamp((range - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0) * fogColor.a * switches.y;
        vec4 surface = color * vertexColor;
        float alpha = surface.a * mix(1.0, facing * 5.0, switches.z);

        uv = vec2(0.0, 1.0) + vec2(1.0, -1.0) * (vertexUv * tilingAndOffset.xy + tilingAndOffset.zw);
        alpha = clamp(alpha, 0.0, surface.a);
        tint = vec4(surface.rgb * light * (1.0 - fog), switches.w) * alpha;
        glow = mix(emissionAndSelfLit.rgb + rim.rgb * grazing * grazing, fogColor.rgb * switches.w, fog) * alpha;
        gl_Position = project(point, switches.x);
    }
)";

// The vertex shader has already multiplied both inputs by alpha. Glow adds colour without adding
// cover.
constexpr std::string_view PLAIN_SHADER = R"(
    in vec4 tint;
    in vec3 glow;
    out vec4 pixel;
    void main() {
        pixel = tint + vec4(glow, 0.0);
    }
)";

// Texels are premultiplied, so the tint scales them directly, whereas the glow has to be
// multiplied by the texel's alpha to stay within the picture's shape.
constexpr std::string_view TEXTURED_SHADER = R"(
    uniform sampler2D picture;
    in vec2 uv;
    in vec4 tint;
    in vec3 glow;
    out vec4 pixel;
    void main() {
        vec4 texel = texture(picture, uv);
        pixel = texel * tint + vec4(glow * texel.a, 0.0);
    }
)";

// Locations 0 to 3 belong to the mesh's vertices. The eight vectors of an Instance take 4 to 11,
// the first three of them as the rows of the matrix, and must match the layout in the vertex
// shader.
constexpr unsigned FIRST_INSTANCE_LOCATION = 4;

// Alpha serves as a multiplier here: (1, 0.5, 0) with alpha 0.5 gives (0.5, 0.25, 0).
Vec3 strength(Color color) {
    return Vec3(color.vector()) * color.a;
}

}  // namespace

MeshBatch::Shader::Shader(std::string_view fragmentSource)
    : program(std::string(ViewUniforms::SOURCE).append(VERTEX_SHADER), fragmentSource),
      view(program),
      environment(program.uniform("environment")) {}

void MeshBatch::Shader::setScene(const MeshScene& scene) const {
    // The order is that of the environment array in the vertex shader. The light's direction is
    // negated to point towards the sun. The fog's end is kept at least 0.01 past its start,
    // because the shader divides by the difference: 10 and 10 become 10 and 10.01.
    const Vec4 values[] = {{scene.eye, 1},
                           scene.light.ambient.shown().vector(),
                           scene.light.sun.shown().vector(),
                           {-glm::normalize(scene.light.direction), 0},
                           scene.fog.color.shown().vector(),
                           {scene.fog.start, std::max(scene.fog.end, scene.fog.start + 0.01f), 0, 0}};
    // Uniforms are written to the program in use, so this must precede the calls below.
    glUseProgram(program.id());
    view.set(scene.view);
    glUniform4fv(environment, std::size(values), &values[0].x);
}

MeshBatch::Buffers::Buffers(const Mesh& mesh, const Buffer& instances) {
    // Bound first, so that the index buffer and the attributes below are recorded in this layout.
    layout.bind();
    indices.fill(mesh.indices);
    vertices.fill(mesh.vertices);
    VertexArray::floats(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    VertexArray::floats(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    VertexArray::floats(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    VertexArray::floats(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // From here the attributes read the shared instance buffer. Refilling it later keeps the same
    // buffer object, so the recorded layout stays valid.
    instances.bind();
    for (unsigned i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        VertexArray::floats(FIRST_INSTANCE_LOCATION + i, 4, sizeof(Instance), i * sizeof(Vec4));
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(FIRST_INSTANCE_LOCATION + i, 1);
    }
}

MeshBatch::MeshBatch(DeviceState& device, TextureStore& textures)
    : device_(device), textures_(textures), plain_(PLAIN_SHADER), textured_(TEXTURED_SHADER) {}

// Renderers may share a draw call only if these values are equal. A negative determinant, as from
// a scale of (-1, 1, 1), means that the transform turns the winding of triangles round, which
// flush() makes up for.
MeshBatch::Kind MeshBatch::kindOf(const MeshRenderer& renderer) {
    const Material& material = renderer.material();
    return {&renderer.mesh(), material.texture.data().get(), renderer.isSolid(), material.doubleSided,
            glm::determinant(glm::mat3(renderer.node().worldMatrix())) < 0};
}

// Both programs are set, as either may be needed. Nothing is flushed here, so pending instances
// would be drawn with the new scene; CameraPass::draw() flushes before it ends.
void MeshBatch::setScene(const MeshScene& scene) {
    plain_.setScene(scene);
    textured_.setScene(scene);
}

void MeshBatch::add(const MeshRenderer& renderer) {
    // An empty batch takes a new leader even for the same kind, so that the pointer never refers
    // to a renderer from an earlier batch.
    if (const Kind kind = kindOf(renderer); kind != kind_ || instances_.empty()) {
        flush();
        kind_ = kind;
        leader_ = &renderer;
    }
    const Material& material = renderer.material();
    // Matrices are stored by column, so transposing makes the rows available. The last row of a
    // world matrix is constant and is left out.
    const Mat4 rows = glm::transpose(renderer.node().worldMatrix());
    // The last switch is 0 for additive renderers. The shader then puts out an alpha of 0, and the
    // blend function adds the colour without darkening what lies behind.
    instances_.push_back({{rows[0], rows[1], rows[2]},
                          (material.color.shown() * renderer.color()).vector(),
                          {strength(material.emission), material.selfLit},
                          {strength(material.rim), 0},
                          {material.tiling, material.offset.shown().repeats},
                          {renderer.bends, material.fogged, material.softEdge, !renderer.additive}});
}

void MeshBatch::flush() {
    if (instances_.empty()) return;
    instanceBuffer_.fill(instances_);
    // Looks the mesh up by its shared pointer and builds the buffers only if it is new. The key
    // keeps the mesh alive, so its address cannot be reused by another mesh while the entry
    // exists.
    buffers_.try_emplace(leader_->mesh_, *kind_.mesh, instanceBuffer_).first->second.layout.bind();
    glUseProgram((kind_.texture ? textured_ : plain_).program.id());
    // Texture coordinates are tiled over the whole texture: the region's corners are not passed to
    // the shader.
    if (kind_.texture) device_.bind(textures_.repeating(leader_->material().texture));
    DeviceState::setBlending(!kind_.solid);
    if (!kind_.doubleSided) glEnable(GL_CULL_FACE);
    glFrontFace(kind_.mirrored ? GL_CW : GL_CCW);
    device_.draw(kind_.mesh->indices.size(), instances_.size());
    // Sprites are drawn without setting this switch, and would lose triangles that face away.
    glDisable(GL_CULL_FACE);
    instances_.clear();
}

void MeshBatch::releaseUnwanted() {
    // A count of 1 means that only the key in this map still holds the mesh.
    std::erase_if(buffers_, [](const auto& entry) { return entry.first.use_count() == 1; });
}
