#pragma once

#include "engine/ui/pointer.h"

/// Asks for stars in three pages: a question, the stars, and feedback. Four or five stars lead to the store instead of
/// the third page.
class Rating : public engine::Component {
public:
    engine::ObjectRef page1, page2, page3;
    engine::ObjectRef selectNode2, starNode3;  ///< Rows of stars; each has a child "star", the lit one.
    engine::ObjectRef btn_ok_d, btn_ok;        ///< Before and after a star is chosen.
    engine::ObjectRef contracDes;
    engine::ObjectRef starBg1, starBg2, starBg3, starBg4, starBg5;
    int starNum = -1;  ///< From 0 for one star; -1 for none. It stays when the dialog is opened again.

    /// Puts the next offer off until the next threshold.
    void onBtnPage1No();
    void gotoPage2();

    void star1Bgs() { freshSelectNode(0); }
    void star2Bgs() { freshSelectNode(1); }
    void star3Bgs() { freshSelectNode(2); }
    void star4Bgs() { freshSelectNode(3); }
    void star5Bgs() { freshSelectNode(4); }
    void freshSelectNode(int num);
    void onBtnPage2OK();
    void openRating();

    void gotoPage3();
    void copyUrl();
    void onBtnConnectUs();
    void closePage();

protected:
    void onEnabled() override;
    void onStart() override { object().resetRotation(); }

private:
    void showPage(const engine::ObjectRef& page);
    void lightStars(const engine::Object& row) const;
};

/// The area around the stars. It only notes touches; the stars are chosen through their buttons.
///
/// It lies behind the star row rather than holding it: a drag that begins on an object ends the press of everything
/// under it, so on the row's parent it would take the tap of a star whose press slides a little.
class RatingSelectStar : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
public:
    static inline engine::Ref<Rating> ratingObj;  ///< The dialog shown last.

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

protected:
    void onEnabled() override;
};
