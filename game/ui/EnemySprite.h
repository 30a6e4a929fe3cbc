// The game's touchable sprite. Its touch rectangle is set explicitly and ignores the picture,
// scale and rotation, so an invisible sprite (transparent picture, opacity 0) can still be hit.
#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/nodes/Sprite.h"

namespace kelpo {

// The touch rectangle rule, kept apart from the sprite so it can be checked on its own: the size
// is truncated to whole units and halved with integer division (toward zero), and the origin is
// `centre` minus those halves. A size that is not finite or does not fit an int counts as 0.
eng::Rect touchRect(eng::Vec2 centre, float width, float height);

}  // namespace kelpo

class EnemySprite : public eng::Sprite {
public:
    EnemySprite() = default;
    explicit EnemySprite(const std::string& pictureName) : eng::Sprite(pictureName) {}

    const char* typeName() const override { return "EnemySprite"; }

    // Centred on the position in the parent; size = the real size truncated to whole units.
    eng::Rect getRect() const;
    // `point` in the parent's coordinates; edges are inside.
    bool isTouchPoint(eng::Vec2 point) const;

    void setRealSize(float w, float h) { realWidth_ = w; realHeight_ = h; }
    float getRealWidth() const { return realWidth_; }
    float getRealHeight() const { return realHeight_; }

    void SetBlockSize(int v) { blockSize_ = v; }
    void SetNo(int v) { no_ = v; }
    int GetNo() const { return no_; }
    void SetANGLE(int v) { angle_ = v; }
    int GetANGLE() const { return angle_; }
    void SetLayerNo(int v) { layerNo_ = v; }
    int GetLayerNo() const { return layerNo_; }
    void SetMY_POS_X(float v) { myPosX_ = v; }
    float GetMY_POS_X() const { return myPosX_; }
    void SetMY_POS_Y(float v) { myPosY_ = v; }
    float GetMY_POS_Y() const { return myPosY_; }
    void SetWakuFlg(int v) { wakuFlg_ = v; }
    int GetWakuFlg() const { return wakuFlg_; }
    void SetPicNo(int v) { picNo_ = v; }
    int GetPicNo() const { return picNo_; }
    void SetPaper_Type(int v) { paperType_ = v; }  // 0..4, or -1 = no visible card
    int GetPaper_Type() const { return paperType_; }
    void SetArrowFlg(int v) { arrowFlg_ = v; }
    int GetArrowFlg() const { return arrowFlg_; }
    void SetUraOmote(int v) { uraOmote_ = v; }  // 1 = front
    int GetUraOmote() const { return uraOmote_; }

private:
    // Callers set what they need right after creation; zero keeps an unset field harmless.
    int blockSize_ = 0;
    int no_ = 0;
    int angle_ = 0;
    int layerNo_ = 0;
    float myPosX_ = 0;
    float myPosY_ = 0;
    int wakuFlg_ = 0;
    float realWidth_ = 0;
    float realHeight_ = 0;
    int picNo_ = 0;
    int paperType_ = 0;
    int arrowFlg_ = 0;
    int uraOmote_ = 0;
};
