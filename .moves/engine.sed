s#engine/core/Geometry\.h#engine/math/Geometry.h#g
s#engine/resources/Texture\.h#engine/platform/Texture.h#g
s#engine/nodes/Animation\.h#engine/resources/Animation.h#g
s#engine/actions/Action\.h#engine/core/Action.h#g
