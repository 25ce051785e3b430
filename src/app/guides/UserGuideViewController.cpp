#include "app/guides/UserGuideViewController.h"

#include "app/guides/JVQEraser.h"
#include "app/guides/PicturePages.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"

namespace {

constexpr Duration WipeStep = 25ms;
constexpr qreal WipeRadius = 150;

/// A hand that wipes to and fro, from the top down.
constexpr QPointF WipePath[] = {
    {309, 71.5},  {303, 71.5},   {288, 72.5},    {244.5, 79},  {216.5, 80},   {186, 83},      {147.5, 86},
    {104.5, 88},  {67, 90},      {38, 91.5},     {11.5, 93.5}, {98, 206.5},   {131.5, 225.5}, {165, 245},
    {196, 258.5}, {249.5, 270},  {265, 271},     {276.5, 273}, {282.5, 273},  {288, 273},     {291, 273},
    {292, 274},   {292.5, 275},  {292.5, 277},   {292.5, 278}, {292.5, 279},  {285.5, 284.5}, {267.5, 291.5},
    {241.5, 299}, {204, 305},    {160.5, 312.5}, {106, 319.5}, {59.5, 325.5}, {12.5, 331},    {48, 451},
    {97, 477},    {146, 498},    {190, 514.5},   {226.5, 523}, {259.5, 528},  {294, 533.5},   {198.5, 550.5},
    {131, 550.5}, {68.5, 550.5}, {21.5, 550.5}};

} // namespace

void UserGuideViewController::viewDidLoad()
{
    setBackgroundColor(Theme::Orange);
    scrollView = add<PicturePages>(
        bounds(), QStringList{"guide_iPhone_4_one", "guide_iPhone_4_two", "guide_iPhone_4_three"});

    auto* enterButton =
        scrollView->lastPage()->add<View>({(Screen::Width - 140) / 2, Screen::Height - 95, 140, 45});
    enterButton->setAccessibleName("立即体验");
    enterButton->setOnTap({this, [this] { enterAction(); }});
}

void UserGuideViewController::startDisappearAnimation(const Action& completion)
{
    if (std::exchange(is_animation, true))
        return;
    loadViewIfNeeded();
    setBackgroundColor(Qt::transparent);
    scrollView->scrollEnabled = false;
    JVQEraser::startErasureAnimationByPointFrame(scrollView->lastPage(),
                                                 {std::begin(WipePath), std::end(WipePath)}, WipeStep,
                                                 WipeRadius, {}, completion);
}
