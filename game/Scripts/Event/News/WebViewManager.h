#pragma once

#include "game/Prelude.h"
#include "platform/WebView.h"

/// Opens a page inside the app, and relays the first message that the page sends.
class WebViewManager final : public Component {
public:
    using CloseRequestRaised = std::function<bool()>;

    static inline Ref<WebViewManager> Instance;

    std::unique_ptr<platform::WebView> webView;
    /// Both are optional. The first may refuse a close, and is cleared once it agrees.
    CloseRequestRaised OnUserWantToClose;
    Callback<const platform::WebView::Arguments&> OnMessageReceivedFromWebView;

    void onCreate() override;

    void LoadAWebview(const std::string& redirect_url);
    /// Only hides the view.
    void Webview_Close();

private:
    bool OnWebViewClosedByUser();
    void OnWebViewMessageReceived(const platform::WebView::Arguments& arguments);
};
