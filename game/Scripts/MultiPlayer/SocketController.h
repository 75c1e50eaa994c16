#pragma once

#include "engine/core/JsonRecord.h"
#include "game/Scripts/MultiPlayer/Socket/ResponseData.h"

namespace engine {
class SocketIoClient;
}

/// The game's one connection to the match server, kept across scenes. Match pages send through it,
/// and it hands each event to the page that it is for, if that page's scene is loaded.
class SocketController final : public Component {
public:
    static inline Ref<SocketController> instance;
    static inline bool isConnected = false;

    ResponseData roomData;
    bool isInstace = false; ///< This is a later copy, which removes itself.

    static ResponseData& room() { return instance->roomData; }

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    /// The last step of every show of the hub, as it clears the flags that the others read.
    void OpenOrResume();
    void ConnectToSocket();
    void CloseSocket();
    /// For a press that needs the connection: without one, tells the player why nothing happens,
    /// connects again, and returns false. A connection is lost in an outage, or taken by another
    /// game on the same account.
    static bool isConnectedOrSaysWhy();
    /// Replaces the connection. The key is not used. Throws Error for a malformed address.
    static void SocketConnection(const std::string& address, const std::string& SHA_Key);

    /// Carries out what the player chose before the shell was reloaded, and shows a waiting
    /// invitation. A second call does nothing.
    static void DoThingsForMultiplayer();

    /// Without a connection these two do nothing, and the handler is never called. An answer that
    /// cannot be read, or says yes without what a yes carries, arrives as an empty record, which
    /// is a refusal.
    template <class Request>
    static void Emit(SocketEmits name, const Request& request) {
        send(name, engine::toJson(request), {});
    }
    template <class T, class Request>
    static void EmitAcknowledgement(const Callback<const T&>& handler, SocketEmits name,
                                    const Request& request) {
        send(name, engine::toJson(request),
             [name, handler](const engine::Json& answer) { handler(readAnswer<T>(name, answer)); });
    }

    /// Until the next connection, the event reaches no page.
    static void UnRegisterSocketEvent(SocketEvents name);
    /// Whether the payload is an object with what the event's page needs. An event without it is
    /// dropped, as the server could not have meant it: an empty invitation would name no room.
    static bool isOfUse(SocketEvents name, const engine::Json& payload);
    /// The same for the answer to a message, which needs it only when it says yes: a room to
    /// enter, say, or the scores.
    static bool isOfUse(SocketEmits name, const engine::Json& answer);

    /// The answer to a message as its handler gets it.
    template <class T>
    static T readAnswer(SocketEmits name, const engine::Json& answer) {
        const T record = read<T>(answer).value_or(T());
        return record.status == 0 || isOfUse(name, answer) ? record : T();
    }

    /// Empty when the payload does not fit the record.
    template <class T>
    static std::optional<T> read(const engine::Json& payload) try {
        return engine::fromJson<T>(payload);
    } catch (const engine::Error& error) {
        Log::error("A match message could not be read: {}", error.what());
        return std::nullopt;
    }

private:
    using Handler = std::function<void(const engine::Json&)>;

    static void send(SocketEmits name, engine::Json request, Handler onAnswer);

    static void RegisterSocketEvents();
    static void UnRegisterSocketEvents();
    template <class T>
    static void RegisterSocketEvent(SocketEvents name, void (*handler)(const T&));
    template <class Page, class T>
    static void route(SocketEvents name, void (Page::*handler)(const T&));
    static void subscribe(SocketEvents name, Handler handler);

    static void onConnect();
    static void onConnectionLost();
    static void onReconnectFailed();
    static void AuthenticateUser();
    void OnAuthentication(const AuthResponse& response);

    std::shared_ptr<engine::SocketIoClient> SocketManager;
    std::string userId_; ///< Whom the connection speaks for.
};
