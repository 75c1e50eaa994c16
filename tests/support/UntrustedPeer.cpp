/*
 * Answers each connection as a TLS server whose certificate no authority has signed. The listener
 * hands over a connected socket; a fresh key, certificate and context are made for it, and one
 * request is read and answered. A client that breaks off the handshake gets no reply.
 */
#include "tests/support/UntrustedPeer.h"

#include "tests/support/SocketPeer.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <csignal>

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY* key) {
    constexpr long kValidSeconds = 3600;
    Owned<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key: that
    // makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour ahead, so its dates give a client no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key);
    // The signature covers the fields above, so it has to come last.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

void serve(int connection) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The context takes its own reference, so the temporary certificate may go at the end of this
    // line.
    SSL_CTX_use_certificate(context.get(), selfSigned(key.get()).get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    const Owned<SSL> session(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    char request[4096];
    const std::string reply = SocketPeer::reply(200, "{}");
    if (SSL_accept(session.get()) > 0 && SSL_read(session.get(), request, sizeof request) > 0)
        SSL_write(session.get(), reply.data(), int(reply.size()));
}

} // namespace

UntrustedPeer::UntrustedPeer() : listener_(serve) {
    std::signal(SIGPIPE, SIG_IGN); // A client that refuses the certificate hangs up.
}

std::string UntrustedPeer::url() const {
    return fmt::format("https://127.0.0.1:{}", listener_.port());
}
