/*
 * Reads this workstation's button settings from the registry, lists recent point-of-sale sales,
 * builds restart arguments and opens the cash drawer on request. A setting goes through one path:
 * the slot gives its default, the registry value is read against it, and the validated result
 * fills Disposiciones. The sales list is built as SQL first and then turned into display texts.
 * Nothing is kept between calls, so each load reads the registry again.
 */
#include "pos/PuntoDeVenta.h"

#include <QVariant>

#include <array>

#include "ServiciosPerifericos.h"
#include "ServiciosSeguridad.h"
#include "archivos/FileTool.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "opciones/DisposicionPuntoDeVenta.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {
// The card each task opens, in the order of the tasks' names.
constexpr std::array<qint32, DisposicionPuntoDeVenta::kNumeroTareas> kFichasTareas{25, 77, 35, 63, 34, 0};

// Guards the index into kFichasTareas, since a task number may come from outside the valid range.
bool esTarea(qint32 tarea) { return tarea >= 0 && tarea < DisposicionPuntoDeVenta::kNumeroTareas; }
}  // namespace

// Slots not named here, F11 among them, fall to 0.
qint32 PuntoDeVenta::DisposicionPredeterminada(qint32 ranura) {
  switch (ranura) {
    case 4:
      return kDisposicionTouch;
    case kRanuraF12:
      return 1;
    default:
      return 0;
  }
}

// valor is this function's own copy: the check corrects it in place and the caller's variable
// stays as it was.
qint32 PuntoDeVenta::ValidarDisposicion(qint32 ranura, qint32 valor, qint32 porDefecto) {
  DisposicionPuntoDeVenta::ValidarDisposicion(ranura, valor, porDefecto);
  return valor;
}

qint32 PuntoDeVenta::LeerDisposicion(qint32 ranura) {
  const qint32 porDefecto = DisposicionPredeterminada(ranura);
  // The default is used twice: the registry read gets it for a missing value, and the conversion
  // below falls back to it when the stored value is no number. For slot 4, a stored text such as
  // "abc" gives 1.
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            SubclaveRegistro(), NombreValor(ranura), v, eNumerico, porDefecto);
  bool ok = false;
  const qint32 n = v.toInt(&ok);
  return ValidarDisposicion(ranura, ok ? n : porDefecto, porDefecto);
}

PuntoDeVenta::Disposiciones PuntoDeVenta::CargarDisposiciones() {
  Disposiciones d;
  // Slots count from 1 and the array from 0, so venta[0] holds the value of "POS1" and venta[3]
  // that of "POS4".
  for (int i = 0; i < kRanuras; ++i) d.venta[static_cast<size_t>(i)] = LeerDisposicion(i + 1);
  d.tarea[0] = LeerDisposicion(kRanuraF11);
  d.tarea[1] = LeerDisposicion(kRanuraF12);
  return d;
}

QString PuntoDeVenta::NombreTarea(qint32 tarea) { return DisposicionPuntoDeVenta::NombreTarea(tarea); }

// A task outside the table gives 0, the same answer as the last task, so a caller must take 0 as
// no card to open.
qint32 PuntoDeVenta::FichaTarea(qint32 tarea) { return esTarea(tarea) ? kFichasTareas[static_cast<size_t>(tarea)] : 0; }

// Any button other than 0 is labelled F12.
QString PuntoDeVenta::CaptionTarea(int boton, qint32 tarea) {
  return (boton == 0 ? QStringLiteral("F11 - ") : QStringLiteral("F12 - ")) + NombreTarea(tarea);
}

QString PuntoDeVenta::SQLVentasRecientes(const clsSQLSyntaxEngine& s, const QString& compania, const QString& sede) {
  // The aliases Fecha and Anulado are the names VentasRecientes reads the columns by, so both
  // places must change together. The descending order matters beyond display: the row limit
  // applied at the end keeps the first rows, which are then the newest sales.
  const QString sql = QStringLiteral("SELECT idVenta, GranTotal, idUsuario, ") +
                      s.FormatoFecha(QStringLiteral("FechaCreacion"), QStringLiteral("Fecha")) + QStringLiteral(", ") +
                      s.CampoSiNo(QStringLiteral("Anulado"), QStringLiteral("Anulado")) +
                      QStringLiteral(" FROM Ventas WHERE idCompania = ") + s.Strg(compania, false) +
                      QStringLiteral(" AND idSedeCompania = ") + s.Strg(sede, false) +
                      QStringLiteral(" AND PuntoDeVenta = ") + s.sTrue() + QStringLiteral(" ORDER BY idVenta DESC");
  return s.LimitarRegistrosSQL(kVentasRecientes, sql);
}

std::optional<std::vector<PuntoDeVenta::VentaReciente>> PuntoDeVenta::VentasRecientes(clsDB& db,
                                                                                      const QString& compania,
                                                                                      const QString& sede,
                                                                                      const QString& mascara) {
  clsRecordset rs;
  // A failed query gives nullopt, while a branch without sales gives an empty list, so the caller
  // can tell the two apart.
  if (!db.AbrirRs(rs, SQLVentasRecientes(db.Sintaxis(), compania, sede))) return std::nullopt;
  std::vector<VentaReciente> filas;
  for (; !rs.Eof(); rs.MoveNext()) {
    VentaReciente v;
    v.codigo = rs.Texto(QStringLiteral("idVenta"));
    v.total = FormatoValores::formatear(rs.MontoCampo(QStringLiteral("GranTotal")), mascara);
    v.usuario = rs.Texto(QStringLiteral("idUsuario"));
    v.fecha = rs.Texto(QStringLiteral("Fecha"));
    v.anulado = rs.Texto(QStringLiteral("Anulado"));
    filas.push_back(std::move(v));
  }
  return filas;
}

QStringList PuntoDeVenta::ArgumentosSegundoPlano(bool mostrarVentana, const QString& interruptor,
                                                 const QString& compania) {
  // The "2" is joined to the switch within one argument: a switch "/x" with its window shown
  // becomes "/x2". A company code of blanks only is left out.
  QStringList a{interruptor.trimmed() + (mostrarVentana ? QStringLiteral("2") : QString())};
  if (!compania.trimmed().isEmpty()) a << compania.trimmed();
  return a;
}

PuntoDeVenta::ResultadoGaveta PuntoDeVenta::AbrirGavetaManual(const QString& usuario) {
  auto seguridad = Servicio<ServiciosSeguridad>();
  QString autorizadoPor;
  // Without the right the method leaves here, before the drawer is touched and before the event
  // below is written.
  if (!seguridad->VerificarPermiso(kPermisoGaveta, usuario, QString(), true, true, &autorizadoPor))
    return ResultadoGaveta::SinPermiso;
  const bool abrio = Servicio<ServiciosPerifericos>()->AbrirGaveta(true, true);
  // Logged after the attempt because the text depends on whether the drawer answered. When the
  // check names no authoriser, the user is recorded as their own.
  seguridad->RegistrarEvento(kTipoEventoGaveta, QStringLiteral("GAVM"),
                             abrio ? QStringLiteral("Apertura manual de gaveta desde el punto de venta")
                                   : QStringLiteral("Apertura manual de gaveta desde el punto de venta (sin respuesta)"),
                             0, usuario, 0, nullptr, autorizadoPor.isEmpty() ? usuario : autorizadoPor);
  return abrio ? ResultadoGaveta::Abierta : ResultadoGaveta::NoAbrio;
}
