/*
 * Applies the rules a transfer request must meet around its posting, which happens elsewhere.
 * Comprobar refuses a request without observations or with a line bound outside the system
 * warehouses, PrepararEncabezado then sets the header, and DespuesDePostear runs once the posting
 * is committed. Nothing is kept between calls, so the caller has to respect that order.
 */
#include "traslados/SolicitudTraslado.h"

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "traslados/ListaDepositos.h"

bool SolicitudTraslado::DepositosDestino(clsDB& db, const QString& usuario, const QString& inventario,
                                         QStringList& codigos) {
  codigos.clear();
  ListaDepositos lista(db, usuario, inventario);
  ListaDepositos::Filtro f;
  f.Sistema = true;
  // Llenar works on a local copy, so the caller's inventory code stays as it was given.
  QString inv = inventario;
  if (!lista.Llenar(f, inv)) return false;
  codigos = lista.Codigos();
  return true;
}

QString SolicitudTraslado::NormalizarObservaciones(const QString& observaciones) {
  return observaciones.trimmed().toUpper();
}

QString SolicitudTraslado::TextoSinObservaciones() {
  return QStringLiteral("Favor introduzca una descripción de este movimiento");
}

QString SolicitudTraslado::TituloSinObservaciones() { return QStringLiteral("Traslado a otro inventario"); }

bool SolicitudTraslado::ComprobarObservaciones(const QString& observaciones, QString& mensaje) {
  mensaje.clear();
  // The check runs on the normalised text, so observations of blanks alone count as missing.
  if (!NormalizarObservaciones(observaciones).isEmpty()) return true;
  mensaje = TextoSinObservaciones();
  return false;
}

bool SolicitudTraslado::Comprobar(clsDB& db, const QString& usuario, const QString& inventario,
                                  const QString& observaciones, const std::vector<RenglonTraslado>& renglones,
                                  QString& mensaje, int* renglon) {
  // Stays 0 for a refusal over the header or the warehouse list; only a refused line sets it.
  if (renglon) *renglon = 0;
  if (!ComprobarObservaciones(observaciones, mensaje)) return false;
  QStringList sistema;
  if (!DepositosDestino(db, usuario, inventario, sistema)) {
    mensaje = QStringLiteral("No se pudo preparar el depósito del sistema del inventario ") + inventario +
              QLatin1Char('.');
    return false;
  }
  for (size_t i = 0; i < renglones.size(); ++i) {
    const QString& destino = renglones[i].idDepositoDestino;
    // Warehouse codes match whatever their case. The first line that fails ends the check, so one
    // refusal names one line.
    if (sistema.contains(destino, Qt::CaseInsensitive)) continue;
    if (renglon) *renglon = static_cast<int>(i + 1);
    mensaje = QStringLiteral("El renglón %1 (%2) va al depósito %3, que no es un depósito del sistema de este "
                             "inventario: una solicitud a otro inventario sólo puede llevar la mercancía a %4.")
                  .arg(i + 1)
                  .arg(renglones[i].idItem, destino, sistema.join(QStringLiteral(", ")));
    return false;
  }
  return true;
}

void SolicitudTraslado::PrepararEncabezado(RegistroTraslado& encabezado) {
  encabezado.Diferido = true;
  encabezado.DBDestino.clear();
  // Uses the same normalising as the check, so what passed there cannot be stored empty.
  encabezado.Observaciones = NormalizarObservaciones(encabezado.Observaciones);
}

void SolicitudTraslado::DespuesDePostear(clsDB& db, const QString& compania, const QString& sede) {
  Servicio<ServiciosNube>()->AbrirNuevoLote(db, compania, sede);
}
