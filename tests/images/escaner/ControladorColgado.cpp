// A scanner backend for the tests whose device hangs: its first read gives
// one block, every later read and its cancel never return, as a backend
// whose reader thread is stuck. Loaded by SANE's dll layer as "colgado".
#include <sane/sane.h>
#include <unistd.h>

#include <cstring>

extern "C" {

// One device for the whole backend: its address is both the entry in the list and the handle that
// open gives.
static SANE_Device dispositivo = {"colgado", "Velmora", "Colgado", "virtual device"};
// SANE expects the list to end in a null pointer and to outlive the call, hence the static
// storage.
static const SANE_Device* lista[] = {&dispositivo, nullptr};
static const SANE_Option_Descriptor cuantas = {"", "Number of options", "How many options the device has",
                                               SANE_TYPE_INT, SANE_UNIT_NONE, sizeof(SANE_Word),
                                               SANE_CAP_SOFT_DETECT, SANE_CONSTRAINT_NONE, {nullptr}};
// Reads since the last open; sane_colgado_start does not reset it.
static int leidos = 0;

// pause returns after a handled signal, so it is called again and again: only ending the process
// gets out of here.
static void para_siempre(void) {
  for (;;) pause();
}

// The dll layer finds each function by its name, sane_, the backend and the operation, so the
// names and the C linkage must stay.
SANE_Status sane_colgado_init(SANE_Int* version, SANE_Auth_Callback autorizar) {
  (void)autorizar;
  if (version) *version = SANE_VERSION_CODE(1, 0, 0);
  return SANE_STATUS_GOOD;
}
void sane_colgado_exit(void) {}
SANE_Status sane_colgado_get_devices(const SANE_Device*** l, SANE_Bool local) {
  (void)local;
  *l = lista;
  return SANE_STATUS_GOOD;
}
// A null or empty name is taken as the only device, as SANE allows.
SANE_Status sane_colgado_open(SANE_String_Const nombre, SANE_Handle* h) {
  if (nombre && *nombre && std::strcmp(nombre, "colgado") != 0) return SANE_STATUS_INVAL;
  *h = &dispositivo;
  leidos = 0;
  return SANE_STATUS_GOOD;
}
void sane_colgado_close(SANE_Handle h) { (void)h; }
// Option 0 is the one SANE requires of every device; null marks the end of the options.
const SANE_Option_Descriptor* sane_colgado_get_option_descriptor(SANE_Handle h, SANE_Int n) {
  (void)h;
  return n == 0 ? &cuantas : nullptr;
}
SANE_Status sane_colgado_control_option(SANE_Handle h, SANE_Int n, SANE_Action a, void* v, SANE_Int* info) {
  (void)h;
  (void)info;
  // Only reading option 0 is allowed. Its value is 1 because the count includes the option itself.
  if (n != 0 || a != SANE_ACTION_GET_VALUE) return SANE_STATUS_INVAL;
  *static_cast<SANE_Int*>(v) = 1;
  return SANE_STATUS_GOOD;
}
// Announces one grey frame of 100 x 100 bytes, 10000 in all.
SANE_Status sane_colgado_get_parameters(SANE_Handle h, SANE_Parameters* p) {
  (void)h;
  p->format = SANE_FRAME_GRAY;
  p->last_frame = SANE_TRUE;
  p->bytes_per_line = 100;
  p->pixels_per_line = 100;
  p->lines = 100;
  p->depth = 8;
  return SANE_STATUS_GOOD;
}
SANE_Status sane_colgado_start(SANE_Handle h) {
  (void)h;
  return SANE_STATUS_GOOD;
}
SANE_Status sane_colgado_read(SANE_Handle h, SANE_Byte* datos, SANE_Int maximo, SANE_Int* n) {
  (void)h;
  // The first call sees 0 and goes on; the next one sees 1 and never returns. That first block has
  // at most 100 of the 10000 bytes, so the caller has to ask again.
  if (leidos++ > 0) para_siempre();
  *n = maximo < 100 ? maximo : 100;
  std::memset(datos, 0x80, static_cast<size_t>(*n));
  return SANE_STATUS_GOOD;
}
void sane_colgado_cancel(SANE_Handle h) {
  (void)h;
  // Asking politely does not help either: whoever calls this is stuck as well.
  para_siempre();
}
SANE_Status sane_colgado_set_io_mode(SANE_Handle h, SANE_Bool m) {
  (void)h;
  (void)m;
  return SANE_STATUS_UNSUPPORTED;
}
SANE_Status sane_colgado_get_select_fd(SANE_Handle h, SANE_Int* fd) {
  (void)h;
  (void)fd;
  return SANE_STATUS_UNSUPPORTED;
}
}
