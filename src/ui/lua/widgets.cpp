/*
 * Describes a set of small UI components to scripts, from spacing helpers and a switch to page
 * dots and a delayed show. Each constant does its work when it is initialised, and within this
 * file that goes from top to bottom, so a base class or an enum comes before the type that uses
 * it. Stored is given a pointer to a field, while Property with two functions sends reads and
 * writes through a getter and a setter.
 */
#include "engine/reflect/callback.h"
#include "engine/reflect/describe.h"
#include "toolkit/widgets/ui_sprite.h"
#include "ui/widgets/cost_button.h"
#include "ui/widgets/label_spacing_adjust.h"
#include "ui/widgets/slider_toggle.h"
#include "ui/widgets/tween_sprite.h"
#include "ui/widgets/ui_adapt_grid.h"
#include "ui/widgets/ui_delay_player.h"
#include "ui/widgets/ui_page_group.h"

namespace skiff {
namespace {

using Names = std::vector<std::string>;

// Cost and CostStr are two views of the cost, as a number and as text. With autoAdjust on,
// ReAdjust runs in every frame, so spaces that a script puts into the name do not last.
const auto kCostButton =
    Describe<CostButton, Component>("CostButton",
                                    "A name, spaced out when it is short, and a cost: the children "
                                    "\"NameLabel\", \"CostLabel\" and \"CostIconSprite\".")
        .Stored("autoAdjust", &CostButton::autoAdjust)
        .Doc("Calls `ReAdjust` in every frame.")
        .Property("NameStr", &CostButton::NameStr, &CostButton::SetNameStr)
        .Property("CostStr", &CostButton::CostStr, &CostButton::SetCostStr)
        .Property("Cost", &CostButton::Cost, &CostButton::SetCost)
        .Doc("0 when the label holds no whole number.")
        .Property("CostIconSprite", &CostButton::CostIconSprite, &CostButton::SetCostIconSprite)
        .Method("ReAdjust()", &CostButton::ReAdjust)
        .Doc("Removes the spaces from the name, and spaces it by its length.");

// The base of the two descriptions that follow. They add no entries, so a new option for all three
// belongs here.
const auto kLabelSpacing =
    Describe<LabelSpacingAdjust, Component>(
        "LabelSpacingAdjust", "Spreads the first label below it out when that has two characters.")
        .Stored("autoAdjust", &LabelSpacingAdjust::autoAdjust)
        .Doc("Calls `ReAdjust` in every frame.")
        .Method("ReAdjust()", &LabelSpacingAdjust::ReAdjust)
        .Doc("Removes the spaces from the caption, and spaces it by its length.");

const auto kButtonSpacing = Describe<ButtonLabelSpacingAdjust, LabelSpacingAdjust>(
    "ButtonLabelSpacingAdjust", "Spreads a caption of two characters across a button.");

const auto kTabSpacing = Describe<VTabLabelSpacingAdjust, LabelSpacingAdjust>(
    "VTabLabelSpacingAdjust", "Spreads a caption of two characters down a vertical tab.");

// The callback is promised for a click only, so a script that changes the switch through SetState
// should not count on being called.
const auto kSliderToggle =
    Describe<SliderToggle, Component>("SliderToggle",
                                      "An on/off switch beside a button, with a slider on the "
                                      "child \"Slider\" and a `UIAnchor` on the child \"Thumb\".")
        .Property("OnSliderToggleClick", &SliderToggle::OnSliderToggleClick)
        .Doc("Called after a click, with the new state.")
        .Property("sprite", &SliderToggle::sprite)
        .Method("GetState()", &SliderToggle::GetState)
        .Method("SetState(isOpen)", &SliderToggle::SetState);

// Both Set entries take four arguments and differ in the last: a list of pauses, or a single
// number.
const auto kTweenSprite =
    Describe<TweenSprite, Component>("TweenSprite",
                                     "Shows a list of sprite names in turn on its object's sprite.")
        .Stored("mSpriteNames", &TweenSprite::mSpriteNames)
        .Stored("mSwitchCD", &TweenSprite::mSwitchCD)
        .Doc("Seconds for each name.")
        .Stored("mStartDelay", &TweenSprite::mStartDelay)
        .Stored("mLoopDelayTimes", &TweenSprite::mLoopDelayTimes)
        .Doc("The pauses between passes, in a round that begins with the second.")
        .Stored("mPlaying", &TweenSprite::mPlaying)
        .Method("Set(names, switchCD, startDelay, loopDelayTimes)", &TweenSprite::Set)
        .Doc("A value that is left out stays as it is.")
        .Method("Set(names, switchCD, startDelay, loopDelayTime)",
                [](TweenSprite& tween, Names names, float switchCD, float startDelay, float pause) {
                  // A single pause becomes a list of one, so 2.5 is passed on as {2.5}. The
                  // lambda's parameters are plain values, so this form has no way to mark one as
                  // left out.
                  tween.Set(std::move(names), switchCD, startDelay, std::vector{pause});
                })
        .Method("ResetToBeginning()", &TweenSprite::ResetToBeginning)
        .Method("Play()", &TweenSprite::Play)
        .Doc("From the beginning.")
        .Method("Stop()", &TweenSprite::Stop);

// Stands ahead of kAdaptGrid, whose mArrangement field has this type.
const auto kArrangement = DescribeEnum<UIAdaptGrid::Arrangement>(
    "UIAdaptGrid.Arrangement", "From left to right, or from top to bottom.",
    {{"Horizontal", UIAdaptGrid::Arrangement::Horizontal},
     {"Vertical", UIAdaptGrid::Arrangement::Vertical}});

// Based on UIWidget and not on Component, since the width or height to fill is its own.
const auto kAdaptGrid =
    Describe<UIAdaptGrid, UIWidget>("UIAdaptGrid",
                                    "Spreads its children evenly over its own width or height.")
        .Stored("mArrangement", &UIAdaptGrid::mArrangement)
        .Stored("mHideInactive", &UIAdaptGrid::mHideInactive)
        .Method("Reposition()", &UIAdaptGrid::Reposition);

// Pages are indexed from 0, but HideBeyond takes a count: with page 2 current, HideBeyond(2) shows
// pages 0 and 1, and it takes HideBeyond(3) to keep page 2 in view.
const auto kPageGroup =
    Describe<UIPageGroup, Component>("UIPageGroup", "A row of dots, one for each page.")
        .Stored("Atlas", &UIPageGroup::Atlas)
        .Doc("It has the sprites \"page_under\" and \"page_choice\".")
        .Method("AddPage()", &UIPageGroup::AddPage)
        .Method("ClearPage()", &UIPageGroup::ClearPage)
        .Method("GetPageCount()", &UIPageGroup::GetPageCount)
        .Method("GetCurrentPage()", &UIPageGroup::GetCurrentPage)
        .Doc("Counted from 0; -1 for none.")
        .Method("SetCurrentPage(page)", &UIPageGroup::SetCurrentPage)
        .Method("HideBeyond(index)", &UIPageGroup::HideBeyond)
        .Doc("Shows just the first `index` pages, when it has that many.")
        .Method("RefreshLayout()", &UIPageGroup::RefreshLayout)
        .Method("RefreshLayoutEx()", &UIPageGroup::RefreshLayoutEx)
        .Doc("Also moves the group to the left by half the length of the row.");

// Described without entries of its own: its presence on an object is what counts.
const auto kPageInfo = Describe<UIPageInfo, Component>("UIPageInfo", "A mark for templates.");

// All three are plain fields, so writing `reset` runs no setter here; the component has to notice
// the flag itself.
const auto kDelayPlayer =
    Describe<UIDelayPlayer, Component>(
        "UIDelayPlayer", "Hides `target` whenever it is enabled, and shows it after `delay`.")
        .Stored("target", &UIDelayPlayer::target)
        .Stored("delay", &UIDelayPlayer::delay)
        .Stored("reset", &UIDelayPlayer::reset)
        .Doc("Set it to start over.");

}  // namespace
}  // namespace skiff
