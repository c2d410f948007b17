#include "platform/device/portal_picker.h"

#include <gio/gio.h>
#include <libportal/portal.h>

namespace device {

namespace {
constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr int kPingMs = 2000;
constexpr int kMostPumps = 1000;  // about a second for pending answers at shutdown

// What the picker and its open requests share: a request may answer after the picker is
// gone (it waits for cancelled ones only so long), so the log is let go then.
struct Shared {
  engine::Log* log;
  int pending = 0;
};

struct Request {
  std::shared_ptr<Shared> shared;
  Gallery::Picked done;
};

std::optional<std::string> FirstFile(GVariant* result) {
  const char** uris = nullptr;
  if (!result || !g_variant_lookup(result, "uris", "^a&s", &uris) || !uris) return std::nullopt;
  std::optional<std::string> path;
  if (uris[0]) {
    if (char* file = g_filename_from_uri(uris[0], nullptr, nullptr)) {
      path = file;
      g_free(file);
    }
  }
  g_free(uris);
  return path;
}

void Opened(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Request> request(static_cast<Request*>(data));
  Shared& shared = *request->shared;
  --shared.pending;
  GError* error = nullptr;
  GVariant* answer = xdp_portal_open_file_finish(XDP_PORTAL(source), result, &error);
  if (error) {
    // A cancelled chooser answers with an error too: it is no fault.
    if (shared.log && !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
      shared.log->Error(std::string("gallery: the file chooser failed: ") + error->message);
    g_error_free(error);
  }
  std::optional<std::string> path = FirstFile(answer);
  if (answer) g_variant_unref(answer);
  if (request->done) request->done(std::move(path));
}
}  // namespace

struct PortalPicker::Impl {
  std::shared_ptr<Shared> shared;
  XdpPortal* portal = nullptr;
  GCancellable* cancellable = g_cancellable_new();
};

std::unique_ptr<PortalPicker> PortalPicker::Connect(engine::Log& log) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus) {
    GVariant* pong = g_dbus_connection_call_sync(bus, kPortalName, "/org/freedesktop/portal/desktop",
                                                 "org.freedesktop.DBus.Peer", "Ping", nullptr, nullptr,
                                                 G_DBUS_CALL_FLAGS_NONE, kPingMs, nullptr, &error);
    if (pong) g_variant_unref(pong);
    g_object_unref(bus);
  }
  if (error) {
    log.Info(std::string("gallery: no desktop portal (") + error->message + "), pictures are picked in the game");
    g_error_free(error);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(Impl{std::make_shared<Shared>(Shared{&log})});
  impl->portal = xdp_portal_new();
  log.Info("gallery: pictures are picked with the desktop's file chooser");
  return std::unique_ptr<PortalPicker>(new PortalPicker(std::move(impl)));
}

PortalPicker::PortalPicker(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PortalPicker::~PortalPicker() {
  // Cancelled requests still answer once; let them, so none is left holding its callback.
  g_cancellable_cancel(impl_->cancellable);
  for (int i = 0; i < kMostPumps && impl_->shared->pending > 0; ++i) {
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  impl_->shared->log = nullptr;
  g_object_unref(impl_->cancellable);
  g_object_unref(impl_->portal);
}

void PortalPicker::Open(const std::string& mime, const std::string& title, Gallery::Picked done) {
  // One filter: the pictures of that type.
  GVariantBuilder filters;
  g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
  GVariantBuilder patterns;
  g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
  g_variant_builder_add(&patterns, "(us)", 1u, mime.c_str());  // 1: a MIME type
  g_variant_builder_add(&filters, "(s@a(us))", "Pictures", g_variant_builder_end(&patterns));
  ++impl_->shared->pending;
  xdp_portal_open_file(impl_->portal, nullptr, title.empty() ? "Pick a picture" : title.c_str(),
                       g_variant_builder_end(&filters), nullptr, nullptr, XDP_OPEN_FILE_FLAG_NONE, impl_->cancellable,
                       Opened, new Request{impl_->shared, std::move(done)});
}

void PortalPicker::Pump() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

}  // namespace device
