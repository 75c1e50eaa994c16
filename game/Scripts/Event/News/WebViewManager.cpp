/*
 * Shows a web page in a view of its own and ties its events to two callbacks that other code sets.
 * LoadAWebview builds a new view each time; Webview_Close hides that view but keeps it, while a
 * message from the page destroys it.
 */
#include "game/Scripts/Event/News/WebViewManager.h"

#include "engine/content/Register.h"
#include "engine/scene/Input.h"

using platform::WebView, platform::WebViews;

namespace {

constexpr float kTopMargin = 150;
constexpr float kDisplayToViewHeight = 1.2f;
constexpr float kTransitionSeconds = 0.4f;

} // namespace

COMPONENT(WebViewManager, Component) {
    HANDLERS(LoadAWebview, Webview_Close);
}

void WebViewManager::onCreate() {
    if (!Instance)
        Instance = this;
    service<WebViews>().allowAutoPlay();
}

void WebViewManager::LoadAWebview(const std::string& redirect_url) {
    const Vec2 display = service<engine::Display>().size;
    service<WebViews>().clearCookies();
    webView = service<WebViews>().create();
    // The height is the display's divided by 1.2, so 2400 gives 2000.
    webView->setFrame({0, kTopMargin}, {display.x, display.y / kDisplayToViewHeight});
    webView->cleanCache();
    webView->load(redirect_url);
    webView->show(kTransitionSeconds);
    webView->mayClose = [this] { return OnWebViewClosedByUser(); };
    webView->onMessage = {this, &WebViewManager::OnWebViewMessageReceived};
}

void WebViewManager::Webview_Close() {
    if (webView)
        webView->hide(kTransitionSeconds);
}

bool WebViewManager::OnWebViewClosedByUser() {
    // With no callback set, the close is allowed.
    if (OnUserWantToClose && !OnUserWantToClose())
        return false;
    OnUserWantToClose = {};
    return true;
}

void WebViewManager::OnWebViewMessageReceived(const WebView::Arguments& arguments) {
    webView.reset();
    // The exchange empties the member before the call, so the callback serves one message and may
    // itself set a successor.
    std::exchange(OnMessageReceivedFromWebView, {})(arguments);
}
