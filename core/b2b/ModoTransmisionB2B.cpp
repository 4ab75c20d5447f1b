#include "b2b/ModoTransmisionB2B.h"

namespace {
struct Interruptor {
  const char* texto;
  bool ventana;
  bool volcado;
  qint32 accion;
  bool aceptaCompania;
};
constexpr Interruptor kInterruptores[] = {
    {"/reportarventas", false, false, 0, true},      {"/reportarventas2", true, false, 0, true},
    {"/reportarventas3", true, true, 0, false},      {"/actualizarmenuboard", true, false, 1, false},
    {"/actualizarmenuboard2", true, true, 1, false},
};
}  // namespace

bool ModoTransmisionB2B::Interpretar(const QStringList& argumentos, ModoTransmisionB2B& modo) {
  for (qsizetype i = 0; i < argumentos.size(); ++i) {
    const QString a = argumentos.at(i).trimmed();
    for (const Interruptor& s : kInterruptores) {
      if (a.compare(QLatin1String(s.texto), Qt::CaseInsensitive) != 0) continue;
      modo = ModoTransmisionB2B{};
      modo.MostrarVentana = s.ventana;
      modo.DumpearXML = s.volcado;
      modo.TipoAccion = s.accion;
      if (s.aceptaCompania && i + 1 < argumentos.size()) {
        const QString siguiente = argumentos.at(i + 1).trimmed();
        if (!siguiente.isEmpty() && !siguiente.startsWith(QLatin1Char('/'))) modo.Compania = siguiente;
      }
      return true;
    }
  }
  return false;
}
