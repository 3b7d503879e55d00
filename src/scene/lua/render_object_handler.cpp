/*
 * Describes to scripts the component that manages all materials of a model together. A script
 * lists materials through `AddRenderObj` or `SetMats`, and then sets colours, numbers or fades by
 * one call for the whole list. Three values, the shadow height, the colour and the outline, are
 * also remembered, with a flag for each, so that materials listed later can be brought in line
 * with the earlier ones. Handlers that are awake can be found by their instance id.
 */
#include "scene/render/render_object_handler.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Handler = RenderObjectHandler;

// The three remembered values appear twice. The names with an underscore are the bare fields, and
// assigning one changes no material; the names without it go through a setter that writes to the
// materials. Their getters are lambdas that return the field by value, so changing a colour a
// script has read does not change the handler. `matList` is a copy as well, and edits to it take
// effect only when handed back through `SetMats`. Queued actions wait in `actionList` until
// `DoMatsActionList` runs them.
const auto kRenderObjectHandler =
    Describe<Handler, Component>(
        "RenderObjectHandler",
        "Keeps the list of a model's materials, and sets properties and fades on all of them.")
        .Constant("flagShadowHeight", Handler::flagShadowHeight)
        .Constant("flagMatColor", Handler::flagMatColor)
        .Constant("flagOutline", Handler::flagOutline)
        .StaticProperty("batchObjs", &Handler::batchObjs)
        .Doc("The handlers that are awake, by instance id.")
        .Static("GetBatchObject(id)", &Handler::GetBatchObject)
        .Doc("The handler with that `instanceId`.")
        .Stored("setflag", &Handler::setflag)
        .Doc("The flags of the values that have been set, which new materials get too.")
        .Stored("_shadowHeight", &Handler::_shadowHeight)
        .Stored("_matColor", &Handler::_matColor)
        .Stored("_outline", &Handler::_outline)
        .Stored("isIndependentUpdate", &Handler::isIndependentUpdate)
        .Doc("Whether fades run on unscaled time.")
        .Property("matList", &Handler::matList)
        .Doc("A copy; `SetMats` replaces the list.")
        .Property("actionList", &Handler::actionList)
        .Property(
            "shadowHeight", [](Handler& self) { return self._shadowHeight; },
            &Handler::SetShadowHeight)
        .Doc("Sets \"_Terrain\" on every material.")
        .Property(
            "matColor", [](Handler& self) { return self._matColor; }, &Handler::SetMatColor)
        .Doc("Sets \"_ColorAlpha\" on every material.")
        .Property(
            "outline", [](Handler& self) { return self._outline; }, &Handler::SetOutline)
        .Doc("Sets \"_Outline\" on every material.")
        .Method("UpdateMatValue(mat)", &Handler::UpdateMatValue)
        .Doc("Gives a material those of the three values that have been set.")
        .Method("SetMats(mats)", &Handler::SetMats)
        .Method("DoMatsAction(action)", &Handler::DoMatsAction)
        .Method("DoMatsActionList()", &Handler::DoMatsActionList)
        .Doc("Runs the queued actions on each material, and empties the queue.")
        .Method("SetMatsColor(k, color)", &Handler::SetMatsColor)
        .Method("SetMatsFloat(k, v)", &Handler::SetMatsFloat)
        .Method("SetMatsInt(k, v)", &Handler::SetMatsInt)
        .Method("SetMatsVector(k, v)", &Handler::SetMatsVector)
        .Method("AddRenderObj(rend)", &Handler::AddRenderObj)
        .Doc("Lists the renderer's materials.")
        .Method("DelRenderObj(rend, oriMatCnt)", &Handler::DelRenderObj)
        .Doc("Cuts the renderer back to its first materials, and takes those off the list.")
        .Method("RenderAddMat(rend, mat)", &Handler::RenderAddMat)
        .Method("RenderResizeMatCnt(rend, cnt)", &Handler::RenderResizeMatCnt)
        .Doc("Destroys the renderer's materials after the first `cnt`.")
        .Method("RenderDelMat(rend, name)", &Handler::RenderDelMat)
        .Doc("Removes the renderer's materials whose name contains `name`.")
        .Method("FadeShow(name, time)", &Handler::FadeShow)
        .Doc("Takes \"_Alpha\" from 0 to 1 on the materials whose name contains `name`.")
        .Method("FadeHide(name, time)", &Handler::FadeHide);

}  // namespace
}  // namespace skiff
