#include "arranque/LineaComandos.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace {
using A = AccionLineaComandos;

struct Exacto {
  const char* texto;
  A accion;
  ModoLote modo;
};

// Compared exactly, case included, in this order.
constexpr std::array<Exacto, 14> kExactos{{
    {"/shell", A::Shell, ModoLote::Ninguno},
    {"/reportartr", A::Lote, ModoLote::ReportarTR},
    {"/reportartr2", A::Lote, ModoLote::ReportarTR2},
    {"/tomarinventario", A::Lote, ModoLote::TomarInventario},
    {"/archivar", A::Lote, ModoLote::Archivar},
    {"/colafiscal", A::ColaFiscal, ModoLote::Ninguno},
    {"--colafiscal", A::ColaFiscal, ModoLote::Ninguno},
    {"/revisarseriales", A::Lote, ModoLote::RevisarSeriales},
    {"/actualizarlan", A::Lote, ModoLote::ActualizarLan},
    {"/actualizarprograma", A::Lote, ModoLote::ActualizarPrograma},
    {"/reportarventas3", A::Lote, ModoLote::ReportarVentas3},
    {"/actualizarmenuboard", A::Lote, ModoLote::ActualizarMenuBoard},
    {"/actualizarmenuboard2", A::Lote, ModoLote::ActualizarMenuBoard2},
    {"/e1", A::Lote, ModoLote::ExportarVentasE1},
}};

const QString kReportarVentas2 = QStringLiteral("/reportarventas2");
const QString kReportarVentas = QStringLiteral("/reportarventas");
const QString kActualizarDB = QStringLiteral("/actualizardb ");
const QString kMantenimientoDB2 = QStringLiteral("/mantenimientodb2");
const QString kMantenimientoDB = QStringLiteral("/mantenimientodb");

// The file a path names now, with links resolved, so that what runs later
// is the file that was looked at; empty when it is not a plain file.
QString archivoExistente(const QString& ruta) {
  if (ruta.isEmpty()) return {};
  const QFileInfo fi(ruta);
  if (!fi.isFile()) return {};
  return fi.canonicalFilePath();
}

LineaComandos* actualMutable() {
  static LineaComandos linea;
  return &linea;
}
}  // namespace

QString LineaComandos::unir(const QStringList& argumentos) { return argumentos.join(QLatin1Char(' ')); }

QString LineaComandos::desdeArgv(int argc, const char* const* argv) {
  QStringList l;
  for (int i = 1; i < argc; ++i) l << QString::fromLocal8Bit(argv[i]);
  return unir(l);
}

bool LineaComandos::EsModoReportar(const QString& lineaCruda) {
  return lineaCruda.startsWith(QStringLiteral("/reportar"), Qt::CaseSensitive);
}

void LineaComandos::fijarActual(const QString& lineaCruda) { *actualMutable() = analizar(lineaCruda); }

const LineaComandos& LineaComandos::actual() { return *actualMutable(); }

LineaComandos LineaComandos::analizar(const QString& lineaCruda) {
  LineaComandos l;
  l.cruda_ = lineaCruda;
  l.texto_ = lineaCruda.trimmed().remove(QLatin1Char('"'));
  const QString& t = l.texto_;

  // The switches come before the file test: on this system a switch is
  // also an absolute path, and a file of that name must not turn a
  // scheduled job into an interactive start.
  for (const Exacto& e : kExactos) {
    if (t == QLatin1String(e.texto)) {
      l.accion_ = e.accion;
      l.modo_ = e.modo;
      return l;
    }
  }
  // The longer prefix first, so "/reportarventas2 X" is not mode 1.
  if (t.startsWith(kReportarVentas2)) {
    l.accion_ = A::Lote;
    l.modo_ = ModoLote::ReportarVentas2;
    l.parametro_ = t.mid(kReportarVentas2.size()).trimmed();
    return l;
  }
  if (t.startsWith(kReportarVentas)) {
    l.accion_ = A::Lote;
    l.modo_ = ModoLote::ReportarVentas;
    l.parametro_ = t.mid(kReportarVentas.size()).trimmed();
    return l;
  }
  // Alone it updates with the scripts this program brings.
  if (t.startsWith(kActualizarDB) || t == kActualizarDB.trimmed()) {
    l.accion_ = A::ActualizarDB;
    l.archivo_ = archivoExistente(t.mid(kActualizarDB.size()).trimmed());
    return l;
  }
  if (t.startsWith(kMantenimientoDB2)) {
    l.accion_ = A::MantenimientoDBDesatendido;
    return l;
  }
  if (t.startsWith(kMantenimientoDB)) {
    l.accion_ = A::MantenimientoDB;
    return l;
  }

  const QString archivo = archivoExistente(t);
  if (!archivo.isEmpty()) {
    const QString extension = QFileInfo(t).suffix();
    if (extension == QLatin1String("velpak")) {
      l.accion_ = A::PaqueteTransporte;
      l.archivo_ = archivo;
    } else if (extension == QLatin1String("velcmd")) {
      l.accion_ = A::ArchivoComandos;
      l.archivo_ = archivo;
    } else {
      l.texto_.clear();
    }
  }
  return l;
}

bool LineaComandos::esLote() const {
  switch (accion_) {
    case A::Lote:
    case A::ArchivoComandos:
    case A::ActualizarDB:
    case A::MantenimientoDB:
    case A::MantenimientoDBDesatendido:
      return true;
    default:
      return false;
  }
}

bool LineaComandos::continuaArranque() const {
  return accion_ != A::ActualizarDB && accion_ != A::MantenimientoDB &&
         accion_ != A::MantenimientoDBDesatendido && accion_ != A::ArchivoComandos;
}

QString LineaComandos::interruptor() const {
  switch (accion_) {
    case A::Interactivo: return {};
    case A::PaqueteTransporte: return QStringLiteral(".velpak");
    case A::ArchivoComandos: return QStringLiteral(".velcmd");
    case A::ColaFiscal: return QStringLiteral("/colafiscal");
    case A::Shell: return QStringLiteral("/shell");
    case A::ActualizarDB: return QStringLiteral("/actualizardb");
    case A::MantenimientoDB: return kMantenimientoDB;
    case A::MantenimientoDBDesatendido: return kMantenimientoDB2;
    case A::Lote: break;
  }
  if (modo_ == ModoLote::ReportarVentas) return kReportarVentas;
  if (modo_ == ModoLote::ReportarVentas2) return kReportarVentas2;
  for (const Exacto& e : kExactos)
    if (e.accion == A::Lote && e.modo == modo_) return QString::fromLatin1(e.texto);
  return {};
}
