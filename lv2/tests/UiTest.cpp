// The window library as a host instantiates it: inside the host's parent window, or not at all.
#include "Lv2TestHost.h"
#include "XvfbServer.h"

#include <lv2/ui/ui.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

namespace
{
constexpr const char* kPluginUri = "http://www.auvenor.example.com/lv2/kelvaro";

// The UI's write function: these tests only instantiate the UI and send events into it, so
// anything it writes back is dropped.
void ignoreWrite(LV2UI_Controller, uint32_t, uint32_t, uint32_t, const void*)
{
}

// Records the last size the UI asks of the host through the resize feature; returning 0 reports
// success.
struct ResizeRecord
{
    int width = 0;
    int height = 0;
    static int resize(LV2UI_Feature_Handle handle, int width, int height)
    {
        *static_cast<ResizeRecord*>(handle) = {width, height};
        return 0;
    }
};

class Lv2UiTest : public ::testing::Test
{
protected:
    Lv2TestHost host;
    const LV2UI_Descriptor* ui = nullptr;

    void SetUp() override
    {
        // The library handle comes from the test host. Its lv2ui_descriptor must give a UI at
        // index 0 and none at index 1, so it offers exactly one.
        ASSERT_NE(host.uiLibrary(), nullptr);
        auto entry = reinterpret_cast<LV2UI_DescriptorFunction>(
            dlsym(const_cast<void*>(host.uiLibrary()), "lv2ui_descriptor"));
        ASSERT_NE(entry, nullptr);
        ui = entry(0);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(entry(1), nullptr);
    }

    LV2UI_Handle instantiate(const char* pluginUri, const LV2_Feature* const* features, LV2UI_Widget* widget)
    {
        // The bundle path ends in a slash, and the controller is null because ignoreWrite never
        // uses it.
        return ui->instantiate(ui, pluginUri, KELVARO_LV2_BUNDLE "/", ignoreWrite, nullptr, widget, features);
    }
};
} // namespace

TEST_F(Lv2UiTest, WithoutAParentWindowThereIsNoWindow)
{
    LV2_URID_Map* map = const_cast<LV2_URID_Map*>(host.urid());
    const LV2_Feature mapFeature{LV2_URID__map, map};
    const LV2_Feature nullParent{LV2_UI__parent, nullptr};
    const LV2_Feature* none[] = {nullptr};
    const LV2_Feature* mapOnly[] = {&mapFeature, nullptr};
    const LV2_Feature* parentNull[] = {&mapFeature, &nullParent, nullptr};
    // No feature list, an empty one, a map alone and a parent given as null must all be refused,
    // with the widget left null.
    for (const LV2_Feature* const* features : {static_cast<const LV2_Feature* const*>(nullptr),
                                               static_cast<const LV2_Feature* const*>(none),
                                               static_cast<const LV2_Feature* const*>(mapOnly),
                                               static_cast<const LV2_Feature* const*>(parentNull)})
    {
        LV2UI_Widget widget = nullptr;
        EXPECT_EQ(instantiate(kPluginUri, features, &widget), nullptr);
        EXPECT_EQ(widget, nullptr);
    }
}

TEST_F(Lv2UiTest, OpensInTheHostsParentWindowAtTheEditorsSize)
{
    XvfbServer server;
    ASSERT_TRUE(server.isRunning());
    // DISPLAY points the UI's own connection at the same virtual server that the test's connection
    // uses.
    setenv("DISPLAY", server.getDisplay().c_str(), 1);
    xcb_connection_t* connection = xcb_connect(server.getDisplay().c_str(), nullptr);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t parent = xcb_generate_id(connection);
    // The parent is 300 by 900, while the resize record expects 211 by 776, so the size asked for
    // comes from the UI and not from the parent.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, parent, screen->root, 0, 0, 300, 900, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(connection, parent);
    xcb_flush(connection);

    ResizeRecord resized;
    LV2UI_Resize resize{&resized, ResizeRecord::resize};
    const LV2_Feature parentFeature{LV2_UI__parent, reinterpret_cast<void*>(uintptr_t(parent))};
    const LV2_Feature resizeFeature{LV2_UI__resize, &resize};
    const LV2_Feature* features[] = {&parentFeature, &resizeFeature, nullptr};

    LV2UI_Widget widget = nullptr;
    // A plug-in URI other than this one is refused even when a valid parent is given.
    EXPECT_EQ(instantiate("http://example.org/another-plugin", features, &widget), nullptr);
    LV2UI_Handle handle = instantiate(kPluginUri, features, &widget);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(resized.width, 211);
    EXPECT_EQ(resized.height, 776);

    // The widget is an X window ID; querying its tree shows whether it was made as a child of the
    // given parent.
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(uintptr_t(widget))), nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->parent, parent);
    std::free(tree);

    const auto* idle = static_cast<const LV2UI_Idle_Interface*>(ui->extension_data(LV2_UI__idleInterface));
    ASSERT_NE(idle, nullptr);
    const float mono = 1.0f;
    // A float for the first parameter, then an index beyond the ports and a 2-byte value, which
    // must both be ignored; idle returning 0 means the UI is still open.
    ui->port_event(handle, host.layout().parameterPort(0), sizeof mono, 0, &mono);
    ui->port_event(handle, 9999, sizeof mono, 0, &mono); // no such port: ignored
    ui->port_event(handle, host.layout().parameterPort(0), 2, 0, &mono); // not a float: ignored
    EXPECT_EQ(idle->idle(handle), 0);
    ui->cleanup(handle);
    xcb_disconnect(connection);
}

TEST_F(Lv2UiTest, AParentWindowThatDoesNotExistGivesNoWindow)
{
    XvfbServer server;
    ASSERT_TRUE(server.isRunning());
    setenv("DISPLAY", server.getDisplay().c_str(), 1);
    xcb_connection_t* connection = xcb_connect(server.getDisplay().c_str(), nullptr);
    // An ID that is generated but never created on the server, so the parent it names has no
    // window behind it.
    const xcb_window_t neverMade = xcb_generate_id(connection);
    const LV2_Feature parentFeature{LV2_UI__parent, reinterpret_cast<void*>(uintptr_t(neverMade))};
    const LV2_Feature* features[] = {&parentFeature, nullptr};

    LV2UI_Widget widget = nullptr;
    EXPECT_EQ(instantiate(kPluginUri, features, &widget), nullptr);
    EXPECT_EQ(widget, nullptr);
    xcb_disconnect(connection);
}
