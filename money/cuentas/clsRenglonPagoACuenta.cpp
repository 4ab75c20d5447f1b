/*
 * Gathers the movements that a payment covers, with the amount applied to each, and writes them to
 * the ledger. FormAgregarPago makes one line, AutoAgregarPago spreads an amount over the open
 * movements through it, and RecargarSaldos uses it to rebuild lines whose balance has changed.
 * Writing takes two calls in this order: LeerMovimientos checks the lines and reads their rows,
 * then AgregarRenglonesPagoACuenta updates the movements only if those rows are still the same.
 * SobreCreditos() decides in both whether open credits or open debts are being applied.
 */
#include "cuentas/clsRenglonPagoACuenta.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVariant>

#include <algorithm>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "cuentas/IVentanasPagoCuenta.h"
#include "cuentas/MontoAPagarMovimiento.h"
#include "documentos/SQLDocumentosCuenta.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

QString mascaraPorOmision() { return QStringLiteral("#,##0.00"); }

// These nulls carry a type, so the value bound to the statement is a NULL integer or a NULL text
// and not an untyped one.
QVariant nuloEntero() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant nuloTexto() { return QVariant(QMetaType(QMetaType::QString)); }

QString textoYaEnLista() {
  return QStringLiteral(
             "El movimiento que acaba de seleccionar ya aparece en la lista de movimientos a incluir en el pago.") +
         QStringLiteral("\n\n") +
         QStringLiteral("¿Seguro desea reemplazar los datos de pago correspondiente a este movimiento?");
}

}  // namespace

clsRenglonPagoACuenta::clsRenglonPagoACuenta() : FormatoMoneda(mascaraPorOmision()) {}

// One party code serves the three kinds of account. The account decides which of these three
// methods returns it, and the others return empty text.
QString clsRenglonPagoACuenta::idCliente() const { return cuenta_ == QLatin1String("CXCOBRAR") ? idActor_ : QString(); }
QString clsRenglonPagoACuenta::idProveedor() const {
  return cuenta_ == QLatin1String("CXPAGAR") ? idActor_ : QString();
}
QString clsRenglonPagoACuenta::idPersonal() const {
  return cuenta_ == QLatin1String("PERSONAL") ? idActor_ : QString();
}

// Adds at the end without looking for duplicates: FormAgregarPago searches before it adds, and
// LeerMovimientos refuses a movement listed twice.
void clsRenglonPagoACuenta::Agregar(const typeRenglonPagoACuenta& linea) {
  typeRenglonPagoACuenta l = linea;
  // The tax withholding of a line is never kept.
  l.BaseRetencionImpuesto = Monto();
  l.RetencionImpuesto = Monto();
  lineas_.push_back(l);
}

const typeRenglonPagoACuenta* clsRenglonPagoACuenta::Linea(qint32 renglon) const {
  if (renglon < 1 || renglon > Renglones()) return nullptr;
  return &lineas_[static_cast<size_t>(renglon - 1)];
}

bool clsRenglonPagoACuenta::DevolverLineaPagoACuenta(qint32 renglon, typeRenglonPagoACuenta& linea) const {
  const typeRenglonPagoACuenta* l = Linea(renglon);
  if (!l) return false;
  linea = *l;
  return true;
}

bool clsRenglonPagoACuenta::Editar(qint32 renglon, const typeRenglonPagoACuenta& linea, bool AvisarError) {
  if (renglon < 1 || renglon > Renglones()) {
    if (AvisarError)
      ServicioMensajes::MsgBox(QStringLiteral("Subíndice fuera del intervalo"), vb::Exclamation,
                               QStringLiteral("Error"));
    return false;
  }
  typeRenglonPagoACuenta l = linea;
  // The same clearing as in Agregar, so that an edit cannot bring a tax withholding back into the
  // list.
  l.BaseRetencionImpuesto = Monto();
  l.RetencionImpuesto = Monto();
  lineas_[static_cast<size_t>(renglon - 1)] = l;
  return true;
}

bool clsRenglonPagoACuenta::EliminarItem(qint32 renglon, bool /*AvisarError*/) {
  // An empty list counts as done, while a wrong number on a list with lines is refused.
  if (lineas_.empty()) return true;
  if (renglon < 1 || renglon > Renglones()) return false;
  lineas_.erase(lineas_.begin() + (renglon - 1));
  return true;
}

// Positions start at 1, so the result also works as a yes or no, as FormAgregarPago uses it.
qint32 clsRenglonPagoACuenta::BuscarMovimiento(qint32 idMovimientoCuenta) const {
  for (size_t i = 0; i < lineas_.size(); ++i)
    if (lineas_[i].idMovimientoCuenta == idMovimientoCuenta) return static_cast<qint32>(i + 1);
  return 0;
}

clsRenglonPagoACuenta::TotalesLineas clsRenglonPagoACuenta::Totales() const {
  TotalesLineas t;
  for (const auto& l : lineas_) {
    t.PagoSinImpuestos += l.PagoSinImpuestos;
    t.PagoImpuestos += l.PagoImpuestos;
    t.RetencionesMonto += l.Retencion;
    t.RetencionesImpuesto += l.RetencionImpuesto;
  }
  return t;
}

Monto clsRenglonPagoACuenta::TotalPagoSinImpuestos() const { return Totales().PagoSinImpuestos; }

// Works in three ways. With borrar it rebuilds the whole list; without it, a positive renglon
// refreshes that single item, and zero or less appends the last line. The selection counts from 0,
// with -1 for none: rebuilding three lines with renglon 2 selects 1, and with renglon 0 it selects
// the last, 2.
void clsRenglonPagoACuenta::PintarLV(std::vector<ItemLV>& lista, const ColumnasLV& c, qint32 renglon, bool borrar,
                                     int& seleccionado) const {
  seleccionado = -1;
  // Clearing comes before the test for no lines, so that removing the last line also empties the
  // visible list.
  if (borrar) lista.clear();
  if (lineas_.empty()) return;
  auto item = [&](qint32 n) {
    const typeRenglonPagoACuenta& l = lineas_[static_cast<size_t>(n - 1)];
    ItemLV it;
    it.Clave = QLatin1Char('_') + QString::number(n);
    it.Texto = QString::number(l.idMovimientoCuenta);
    auto poner = [&](int col, const QString& v) {
      // A column number of zero or less means that the list does not show that value.
      if (col > 0) it.SubItems[col] = v;
    };
    poner(c.Movimiento, QString::number(l.idMovimientoCuenta));
    poner(c.Descripcion, l.Descripcion);
    poner(c.Saldo, FormatoValores::formatear(l.Saldo, FormatoMoneda));
    poner(c.APagar, FormatoValores::formatear(l.MontoAPagar, FormatoMoneda));
    poner(c.Retenciones, FormatoValores::formatear(l.Retencion + l.RetencionImpuesto, FormatoMoneda));
    return it;
  };
  if (borrar) {
    for (qint32 n = 1; n <= Renglones(); ++n) lista.push_back(item(n));
    seleccionado = static_cast<int>(lista.size()) - 1;
    if (renglon >= 1 && renglon <= Renglones()) seleccionado = renglon - 1;
    return;
  }
  if (renglon > 0) {
    const QString clave = QLatin1Char('_') + QString::number(renglon);
    // The item is looked for by its key and not by its position. Only its columns are replaced;
    // key and text stay.
    for (size_t i = 0; i < lista.size(); ++i)
      if (lista[i].Clave == clave && renglon <= Renglones()) {
        lista[i].SubItems = item(renglon).SubItems;
        seleccionado = static_cast<int>(i);
      }
    return;
  }
  // Meant to follow the addition of one line. Called twice for the same line, it would show that
  // line twice.
  lista.push_back(item(Renglones()));
  seleccionado = static_cast<int>(lista.size()) - 1;
}

QString clsRenglonPagoACuenta::Concepto() const {
  // One line is named by its description, as in "PAGO (C01): " and the text of the movement. With
  // several lines, or none, the plural and the party code are all there is.
  if (lineas_.size() == 1)
    return (modoAnulacion_ ? QStringLiteral("ANULACION") : QStringLiteral("PAGO")) + QStringLiteral(" (") + idActor_ +
           QStringLiteral("): ") + lineas_.front().Descripcion;
  return (modoAnulacion_ ? QStringLiteral("ANULACIONES") : QStringLiteral("PAGOS")) + QStringLiteral(" (") + idActor_ +
         QLatin1Char(')');
}

// Builds the query shared by the selection window and the automatic paths. The values are
// positional: each must be added to valores in the order in which its placeholder appears in the
// text.
clsRenglonPagoACuenta::Consulta clsRenglonPagoACuenta::ConsultaMovimientos(const clsDB& db, const SesionCaja& sesion,
                                                                           qint32 idMovimientoCuenta) const {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  Consulta c;
  QString& s = c.sql;
  // The key is selected twice, first under its own name, by which AutoAgregarPago reads it, and
  // then under a heading.
  s = QStringLiteral("SELECT MC.idMovimientoCuenta, MC.idMovimientoCuenta ") + sx.nC(QStringLiteral("Código:"));
  SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(sx, s, false, true);
  s += QStringLiteral(", MC.Concepto ") + sx.nC(QStringLiteral("Descripción:")) + QStringLiteral(", ") +
       sx.FormatoFecha(QStringLiteral("MC.Vencimiento"), QString(), true) + QLatin1Char(' ') +
       sx.nC(QStringLiteral("Vence:")) + QStringLiteral(", ") +
       sx.sIIF(QStringLiteral("MC.Monto < 0"), QStringLiteral("(0 - MC.Monto)"), QStringLiteral("MC.Monto")) +
       QLatin1Char(' ') + sx.nC(QStringLiteral("Monto:")) + QStringLiteral(", (0 - (MC.Monto + MC.Cancelado)) ") +
       sx.nC(QStringLiteral("Saldo:")) + QStringLiteral(" FROM MovimientoCuenta MC ");
  SQLDocumentosCuenta::SQLUnirDocumentosCuenta(sx, s, false);
  s += QStringLiteral(" WHERE ");
  // Naming a movement narrows the search but lifts none of the other conditions. If it is settled,
  // belongs to another party or is open in the opposite direction, the query returns no row.
  if (idMovimientoCuenta != 0) {
    s += QStringLiteral("MC.idMovimientoCuenta = ? AND ");
    c.valores << idMovimientoCuenta;
  }
  // The party column is one of the three the ledger knows, never a text
  // from outside.
  QString columna = QStringLiteral("idCliente");
  // Any name other than these two ends as idCliente, so the column pasted into the SQL is always
  // one of three fixed words.
  if (actor_.compare(QLatin1String("idProveedor"), Qt::CaseInsensitive) == 0) columna = QStringLiteral("idProveedor");
  if (actor_.compare(QLatin1String("idPersonal"), Qt::CaseInsensitive) == 0) columna = QStringLiteral("idPersonal");
  // The sign of Monto + Cancelado tells the direction. A debt of -100 with 40 settled gives -60,
  // below 0 and so open, and the Saldo column shows it as 60; credits are open above 0.
  s += QStringLiteral("MC.idCuenta = ? AND MC.") + columna +
       QStringLiteral(" = ? AND MC.idCompania = ? AND MC.idSedeCompania = ? AND MC.Valido = ") + sx.sTrue() +
       QStringLiteral(" AND (MC.Monto + MC.Cancelado") +
       (SobreCreditos() ? QStringLiteral(" > 0") : QStringLiteral(" < 0")) +
       QStringLiteral(") ORDER BY MC.Vencimiento ASC, MC.idMovimientoCuenta ASC");
  c.valores << cuenta_ << idActor_ << sesion.idCompania << sesion.idSedeCompania;
  return c;
}

// Gives the query as one readable text by putting each value in the place of its placeholder, in
// order. Text values are quoted by the database's syntax engine, the rest are written as whole
// numbers.
QString clsRenglonPagoACuenta::TextoConsulta(const clsDB& db, const Consulta& consulta) {
  // The query's own text holds no "?" but its placeholders.
  QString t;
  int n = 0;
  for (const QChar ch : consulta.sql) {
    // A placeholder for which no value is left stays as it is, so the list is never read past its
    // end.
    if (ch != QLatin1Char('?') || n >= consulta.valores.size()) {
      t += ch;
      continue;
    }
    const QVariant& v = consulta.valores.at(n++);
    t += v.typeId() == QMetaType::QString ? db.Sintaxis().Strg(v.toString()) : QString::number(v.toLongLong());
  }
  return t;
}

// Chooses a movement, reads its open amount, settles how much to pay and adds the line. With
// sinInteraccion it shows neither windows nor messages, which is how RecargarSaldos and
// AutoAgregarPago use it; the reason for adding nothing is then found only in the returned value.
clsRenglonPagoACuenta::Agregado clsRenglonPagoACuenta::FormAgregarPago(clsDB& db, const SesionCaja& sesion,
                                                                       QWidget* propietario, bool limite,
                                                                       const Monto& maximo, qint32 idMovimientoCuenta,
                                                                       bool sinInteraccion) {
  const Consulta consulta = ConsultaMovimientos(db, sesion, idMovimientoCuenta);
  auto ventanas = RegistroServicios::obtener<IVentanasPagoCuenta>();
  qint32 id = 0;
  // Without interaction no window chooses: only a named movement counts.
  if (sinInteraccion && idMovimientoCuenta == 0) return Agregado::SinEleccion;
  if (idMovimientoCuenta != 0 && sinInteraccion) {
    // Without interaction only the given movement counts, and only while
    // it is still open in the mode's direction.
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, consulta.sql, consulta.valores, {.avisarError = false}) || rs.Eof())
      return Agregado::SinEleccion;
    id = idMovimientoCuenta;
  } else if (!ventanas->ElegirMovimiento(propietario, db, consulta,
                                         QStringLiteral("Seleccionar movimiento para agregar nuevo pago:"), id) ||
             id == 0) {
    return Agregado::SinEleccion;
  }

  if (const qint32 ya = BuscarMovimiento(id)) {
    // With nobody to ask, the line already in the list stands.
    if (sinInteraccion) return Agregado::Rechazado;
    // The second button is the default, so pressing Enter by habit does not replace the line.
    if (ServicioMensajes::MsgBox(textoYaEnLista(), vb::YesNo | vb::Question | vb::DefaultButton2,
                                 Seguridad::NombreProducto()) != vb::Yes)
      return Agregado::Rechazado;
    EliminarItem(ya);
  }

  // The amounts are read again by key at this moment, since the row may have changed while the
  // selection window was open.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idMovimientoCuenta, Concepto, Monto, Cancelado FROM MovimientoCuenta "
                                      "WHERE idMovimientoCuenta = ?"),
                       {id}, {.avisarError = false}) ||
      rs.Eof())
    return Agregado::SinEleccion;
  // Signed like the ledger: -100 with 40 settled gives -60 for a debt. Only zero is turned away
  // here.
  const Monto abierto = rs.MontoCampo(QStringLiteral("Monto")) + rs.MontoCampo(QStringLiteral("Cancelado"));
  if (abierto.esCero()) {
    if (!sinInteraccion)
      ServicioMensajes::MsgBox(QStringLiteral("El movimiento seleccionado no es aplicable para pagar."),
                               vb::Exclamation, Seguridad::NombreProducto());
    return Agregado::NoAplicable;
  }

  MontoAPagarMovimiento dialogo(sesion.decimalesMoneda);
  dialogo.idMovimientoCuenta = id;
  dialogo.Concepto = rs.Texto(QStringLiteral("Concepto"));
  dialogo.SetMonto(abierto);
  // Without limite no ceiling is given, and maximo is not looked at.
  if (limite) {
    dialogo.SetUsarMontoMaximoAPagar(true);
    dialogo.SetMontoMaximoAPagar(maximo);
  }
  // The same object that backs the window also works out the amounts, so without interaction it is
  // accepted directly with the figures it has.
  if (sinInteraccion)
    dialogo.Aceptar();
  else if (!ventanas->PedirMontoAPagar(propietario, dialogo, *this) || !dialogo.Aceptado())
    return Agregado::Cancelado;
  // A line that pays nothing is no line.
  if (!(Monto() < dialogo.APagar())) return Agregado::NoAplicable;

  typeRenglonPagoACuenta l;
  l.idMovimientoCuenta = id;
  l.Descripcion = dialogo.Concepto;
  // The whole amount counts as payment before taxes. This agrees with LeerMovimientos, which
  // requires that the parts before taxes and of taxes add up to MontoAPagar.
  l.PagoSinImpuestos = dialogo.APagar();
  l.Saldo = dialogo.Saldo();
  l.MontoAPagar = dialogo.APagar();
  Agregar(l);
  return Agregado::Agregado;
}

// Compares each line with the ledger as it stands now and returns one message for each line
// removed or changed. An empty result means that the list still holds.
QStringList clsRenglonPagoACuenta::RecargarSaldos(clsDB& db, const SesionCaja& sesion) {
  QStringList cambios;
  std::vector<typeRenglonPagoACuenta> nuevas;
  for (const typeRenglonPagoACuenta& l : lineas_) {
    // The line made again, without any window, from the movement as it
    // stands now.
    clsRenglonPagoACuenta otra(*this);
    // The copy keeps the party and the mode but must lose its lines: FormAgregarPago would
    // otherwise find the movement already listed and reject it.
    otra.Limpiar();
    // The amount agreed earlier is passed as the ceiling for the new line.
    otra.FormAgregarPago(db, sesion, nullptr, true, l.MontoAPagar, l.idMovimientoCuenta, true);
    const QString cual = QStringLiteral("El movimiento ") + QString::number(l.idMovimientoCuenta);
    if (otra.Renglones() == 0) {
      cambios << cual + QStringLiteral(" ya no tiene saldo pendiente: se quitó de la lista.");
      continue;
    }
    typeRenglonPagoACuenta nueva = otra.lineas_.front();
    // With the same balance the original line is kept whole, since the rebuilt one does not carry
    // details such as its withholding.
    if (nueva.Saldo == l.Saldo) {
      nuevas.push_back(l);
      continue;
    }
    cambios << cual + QStringLiteral(" tiene ahora un saldo pendiente de %1 (era %2); a pagar: %3.")
                          .arg(FormatoValores::formatear(nueva.Saldo, FormatoMoneda),
                               FormatoValores::formatear(l.Saldo, FormatoMoneda),
                               FormatoValores::formatear(nueva.MontoAPagar, FormatoMoneda));
    nuevas.push_back(nueva);
  }
  // Without changes the list is not touched, so pointers obtained from Linea remain good.
  if (!cambios.isEmpty()) lineas_ = std::move(nuevas);
  return cambios;
}

// Applies monto to one named movement, or to the open ones in order of due date, oldest first,
// until nothing is left.
void clsRenglonPagoACuenta::AutoAgregarPago(clsDB& db, const SesionCaja& sesion, bool limite, const Monto& monto,
                                            qint32 idMovimientoCuenta) {
  // What remains is worked out from the lines in the list, including those added before this call.
  // An amount of 100 with lines that pay 60 leaves 40.
  auto resto = [&] {
    const TotalesLineas t = Totales();
    return monto - (t.PagoSinImpuestos + t.PagoImpuestos + t.RetencionesImpuesto);
  };
  Monto queda = resto();
  if (idMovimientoCuenta != 0) {
    // Having nothing left stops a named movement only when there is a limit.
    if (limite && !(Monto() < queda)) return;
    FormAgregarPago(db, sesion, nullptr, limite, queda, idMovimientoCuenta, true);
    return;
  }
  const Consulta consulta = ConsultaMovimientos(db, sesion);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, consulta.sql, consulta.valores, {.avisarError = false})) return;
  // The keys are collected and the result is closed before any line is added, because
  // FormAgregarPago runs queries of its own for each movement.
  std::vector<qint32> ids;
  for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs.Entero(QStringLiteral("idMovimientoCuenta")));
  rs.Close();
  for (qint32 id : ids) {
    // Nothing left to spread: no line of 0.
    if (!(Monto() < queda)) break;
    FormAgregarPago(db, sesion, nullptr, limite, queda, id, true);
    // Worked out again from the list, since a movement that was rejected has used nothing. With
    // 100 to spread over debts of 60 and 70, the first leaves 40, and that goes as the limit for
    // the second.
    queda = resto();
  }
}

// Goes over the lines twice: first for what can be judged without the database, then against the
// rows read. leidos ends with one entry for each line, in the same order. It may be partly filled
// when the result is false, so it must be used only after true.
bool clsRenglonPagoACuenta::LeerMovimientos(clsDB& db, const SesionCaja& sesion, std::vector<MovimientoLeido>& leidos,
                                            QString& motivo) const {
  leidos.clear();
  QSet<qint32> vistos;
  for (const auto& l : lineas_) {
    const QString cual = QStringLiteral("El movimiento ") + QString::number(l.idMovimientoCuenta);
    // A repeated movement could not be written anyway: the update for its first line raises RWVS,
    // and the second would no longer match the stamp read here.
    if (vistos.contains(l.idMovimientoCuenta)) {
      motivo = cual + QStringLiteral(" aparece más de una vez en el pago.");
      return false;
    }
    vistos.insert(l.idMovimientoCuenta);
    // The amount must be above zero and equal to its two parts, and the withholding must lie
    // between zero and the amount. So 100 made of 84 and 16 with 2 withheld passes, and the same
    // with 101 withheld does not.
    if (!(Monto() < l.MontoAPagar) || l.PagoSinImpuestos + l.PagoImpuestos != l.MontoAPagar || l.Retencion < Monto() ||
        l.MontoAPagar < l.Retencion) {
      motivo = cual + QStringLiteral(" tiene un monto a pagar inválido.");
      return false;
    }
  }
  // The movements are read together, a block of keys at a time.
  struct Fila {
    QString idCuenta, parte, idCompania, idSede;
    bool valido = false;
    MovimientoLeido m;
  };
  // Rows come back from the IN query in no promised order, so they are kept by key and picked up
  // later in the order of the lines.
  QHash<qint32, Fila> filas;
  const QString columna = actor_.isEmpty() ? QStringLiteral("idCliente") : actor_;
  // Limits how many placeholders one statement carries. With 250 lines the blocks are 0 to 99, 100
  // to 199 and 200 to 249.
  constexpr int kBloque = 100;
  for (size_t desde = 0; desde < lineas_.size(); desde += kBloque) {
    const size_t hasta = std::min(lineas_.size(), desde + kBloque);
    QVariantList ids;
    QStringList marcas;
    for (size_t i = desde; i < hasta; ++i) {
      ids << lineas_[i].idMovimientoCuenta;
      marcas << QStringLiteral("?");
    }
    clsRecordset rs;
    if (!db.AbrirRsParam(
            rs,
            QStringLiteral("SELECT idMovimientoCuenta, idCuenta, idCliente, idProveedor, idPersonal, Monto, "
                           "Cancelado, Debe, Haber, Valido, RWVS, idCompania, idSedeCompania FROM "
                           "MovimientoCuenta WHERE idMovimientoCuenta IN (") +
                marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
            ids, {.soloAvance = true, .avisarError = false})) {
      // The only failure here whose reason is the database's own text.
      motivo = db.UltimoError().text();
      return false;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
      Fila f;
      f.m.idMovimientoCuenta = rs.Entero(QStringLiteral("idMovimientoCuenta"));
      f.idCuenta = rs.Texto(QStringLiteral("idCuenta"));
      f.parte = rs.Texto(columna);
      f.idCompania = rs.Texto(QStringLiteral("idCompania"));
      f.idSede = rs.Texto(QStringLiteral("idSedeCompania"));
      f.valido = rs.Logico(QStringLiteral("Valido"));
      f.m.RWVS = rs.Entero(QStringLiteral("RWVS"));
      f.m.Monto = rs.MontoCampo(QStringLiteral("Monto"));
      f.m.Cancelado = rs.MontoCampo(QStringLiteral("Cancelado"));
      f.m.Debe = rs.MontoCampo(QStringLiteral("Debe"));
      f.m.Haber = rs.MontoCampo(QStringLiteral("Haber"));
      filas.insert(f.m.idMovimientoCuenta, f);
    }
  }
  for (const auto& l : lineas_) {
    const QString cual = QStringLiteral("El movimiento ") + QString::number(l.idMovimientoCuenta);
    const auto it = filas.constFind(l.idMovimientoCuenta);
    // A key without a row means that the movement was deleted after the line was added.
    if (it == filas.constEnd()) {
      motivo = cual + QStringLiteral(" ya no existe.");
      return false;
    }
    const Fila& f = *it;
    // The account code must match exactly, while the codes of party, company and branch are
    // compared without regard to case.
    const bool deLaParte = f.idCuenta == cuenta_ && f.parte.compare(idActor_, Qt::CaseInsensitive) == 0;
    const bool delAmbito = f.idCompania.compare(sesion.idCompania, Qt::CaseInsensitive) == 0 &&
                           f.idSede.compare(sesion.idSedeCompania, Qt::CaseInsensitive) == 0;
    if (!deLaParte || !delAmbito || !f.valido) {
      motivo = cual + QStringLiteral(" no pertenece a esta cuenta.");
      return false;
    }
    const Monto abierto = f.m.Monto + f.m.Cancelado;
    // Debts are open below 0, credits above; a line never applies more
    // than is open.
    const Monto disponible = SobreCreditos() ? abierto : -abierto;
    if (!(Monto() < disponible)) {
      motivo = cual + QStringLiteral(" ya no tiene saldo pendiente.");
      return false;
    }
    // A debt of -100 with 40 settled has 60 available: paying 60 is accepted and paying 70 is
    // refused.
    if (disponible < l.MontoAPagar) {
      motivo = cual + QStringLiteral(" tiene un saldo menor que el monto a pagar.");
      return false;
    }
    // One entry is added per line in the order of the lines, because the writing step pairs the
    // two lists by position.
    leidos.push_back(f.m);
  }
  return true;
}

// Writes, for each line, a detail row of the payment and then the change to its movement. It stops
// at the first problem, when earlier lines have already been written, so the caller must undo them
// on any result other than Escrito.
clsRenglonPagoACuenta::Escritura clsRenglonPagoACuenta::AgregarRenglonesPagoACuenta(
    clsDB& db, qint32 idPagoCuenta, const std::vector<MovimientoLeido>& leidos, const QDateTime& fechaServidor,
    qint32 lote, QString& concepto, QString& motivo, const AlPasoEscritura& alPaso) {
  // A payment with no lines is accepted only when it uses credit; concepto is then left as it
  // came.
  if (lineas_.empty()) return utilizarCredito_ ? Escritura::Escrito : Escritura::Fallido;
  if (leidos.size() != lineas_.size()) {
    motivo = QStringLiteral("El pago no fue preparado.");
    return Escritura::Fallido;
  }
  concepto = Concepto();
  // Turns the amounts of the detail rows negative in an annulment. The change to the movement does
  // not use it and depends on SobreCreditos() alone.
  const qint64 signo = modoAnulacion_ ? -1 : 1;
  // Prepared once and run again for each line. The two fixed zeros are the tax withholding, which
  // the lines do not keep.
  clsSentenciaPreparada& detalle = db.SentenciaReutilizableSilenciosa(QStringLiteral(
      "INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, Saldo, MontoAPagar, BaseRetencion, "
      "Retencion, BaseRetencionImpuesto, RetencionImpuesto, TotalPago, CodigoParaXML, PctRetencionISRL, "
      "PctRetencionISRLBase, RetencionISLRSustraendo, TipoXML) VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?)"));
  // The movement is rewritten from the row the payment read: its stamp,
  // validity and open amount still being those is what makes the amounts
  // right.
  const QString cambio = SobreCreditos() ? QStringLiteral("Debe = ?") : QStringLiteral("Haber = ?");
  clsSentenciaPreparada& movimiento = db.SentenciaReutilizableSilenciosa(
      QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = ?, ") + cambio +
      QStringLiteral(", FechaUltimoPago = ?, idLoteTransporte = ?, RWVS = RWVS + 1 WHERE idMovimientoCuenta = ? AND "
                     "RWVS = ? AND Valido = ") +
      db.Sintaxis().sTrue() + QStringLiteral(" AND Monto = ? AND Cancelado = ?"));
  // Without a lot number the column is set to NULL instead of 0.
  const QVariant loteV = lote > 0 ? QVariant(lote) : nuloEntero();
  for (qint32 n = 1; n <= Renglones(); ++n) {
    const typeRenglonPagoACuenta& l = lineas_[static_cast<size_t>(n - 1)];
    const MovimientoLeido& m = leidos[static_cast<size_t>(n - 1)];
    // Noted before anything can fail, so that after an error it tells which line was being
    // written.
    ErrorRenglonCantidad = n;
    // Equal sizes do not prove equal order: if the lines were changed or rearranged after
    // LeerMovimientos, this keeps the amounts of one movement from being written on another.
    if (m.idMovimientoCuenta != l.idMovimientoCuenta) {
      motivo = QStringLiteral("El pago no fue preparado.");
      return Escritura::Fallido;
    }
    const bool xml = l.CodigoParaXML != 0;
    // Amounts are sent as fixed decimal text, which avoids the rounding of a binary floating-point
    // value.
    auto f = [](const Monto& x) { return x.toStringFijo(); };
    // alPaso is optional and is called before each of the two writes; when it returns false, the
    // step counts as failed and its statement is not run.
    if ((alPaso && !alPaso(Paso::Detalle, n)) ||
        !detalle.Ejecutar(
            {idPagoCuenta, l.idMovimientoCuenta, f(l.Saldo * signo), f(l.MontoAPagar * signo),
             f(l.BaseRetencion * signo), f(l.Retencion * signo), f((l.PagoSinImpuestos + l.PagoImpuestos) * signo),
             // Without a concept the code is none and its figures 0.
             xml ? QVariant(QString::number(l.CodigoParaXML)) : nuloTexto(),
             f(xml ? l.PctRetencionISRL : Monto()), f(xml ? l.PctRetencionISRLBase : Monto()),
             f(xml ? l.RetencionISLRSustraendo : Monto()), QString::number(l.TipoXML)})) {
      motivo = QStringLiteral("Error al intentar actualizar datos del Movimiento de Cuenta") +
               QString::number(l.idMovimientoCuenta);
      return Escritura::Fallido;
    }
    // Cancelado moves against the sign of Monto, bringing their sum towards zero. Paying 25 on a
    // debt of -100 with 40 settled gives 65 and leaves -35 open; on a credit of 100 with -40 it
    // gives -65 and leaves 35.
    const Monto cancelado = SobreCreditos() ? m.Cancelado - l.MontoAPagar : m.Cancelado + l.MontoAPagar;
    // The amount also adds to the opposite column, Haber for a debt and Debe for a credit. The
    // choice must agree with the column named in cambio above.
    const Monto lado = SobreCreditos() ? m.Debe + l.MontoAPagar : m.Haber + l.MontoAPagar;
    qint32 afectados = -1;
    if ((alPaso && !alPaso(Paso::Movimiento, n)) ||
        !movimiento.Ejecutar(
            {f(cancelado), f(lado), fechaServidor, loteV, l.idMovimientoCuenta, m.RWVS, f(m.Monto), f(m.Cancelado)},
            &afectados)) {
      motivo = QStringLiteral("Error al intentar actualizar datos del Movimiento de Cuenta") +
               QString::number(l.idMovimientoCuenta);
      return Escritura::Fallido;
    }
    // The statement ran but found no row with the stamp and amounts read earlier, so the movement
    // has changed since. This is reported apart from a failure because reading again may solve it.
    if (afectados != 1) {
      motivo = QStringLiteral("Conflicto de concurrencia");
      return Escritura::Conflicto;
    }
  }
  return Escritura::Escrito;
}

// Collects the invoice and control numbers of the purchases behind the lines. True means that the
// queries ran, not that there is a single purchase; the caller learns that from facturaUnica and
// controlUnico.
bool clsRenglonPagoACuenta::FacturaControlCompraUnicaOK(clsDB& db, QString& facturaUnica, QString& controlUnico,
                                                        QDate& fechaUnica, QString& facturas,
                                                        QString& controles) const {
  facturaUnica.clear();
  controlUnico.clear();
  QStringList f, c;
  int k = 0;
  for (const auto& l : lineas_) {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT C.Documento, C.NumeroControl, C.FechaFactura FROM Compras C INNER JOIN "
                                        "MovimientoCuenta M ON (M.idOrigenMovimientoCuenta = ? AND C.idCompra = "
                                        "M.CodigoOrigen AND M.idCuenta = ? AND M.idMovimientoCuenta = ?)"),
                         {QStringLiteral("COMPRA"), QStringLiteral("CXPAGAR"), l.idMovimientoCuenta},
                         {.avisarError = false}))
      return false;
    // The join finds only movements of the payable account that come from a purchase; the others
    // are passed over and not counted.
    if (rs.Eof()) continue;
    ++k;
    // Each purchase overwrites the one before, so these values hold only if the count ends at one.
    facturaUnica = rs.Texto(QStringLiteral("Documento"));
    controlUnico = rs.Texto(QStringLiteral("NumeroControl"));
    fechaUnica = rs.FechaHora(QStringLiteral("FechaFactura")).date();
    if (!facturaUnica.isEmpty()) f << facturaUnica;
    if (!controlUnico.isEmpty()) c << controlUnico;
  }
  facturas = f.join(QStringLiteral(", "));
  controles = c.join(QStringLiteral(", "));
  // With two purchases A1 and A2, facturas is "A1, A2" and both single values are emptied; with
  // none, everything is empty. fechaUnica is not reset, so it has a meaning only when there was
  // exactly one purchase.
  if (k != 1) {
    facturaUnica.clear();
    controlUnico.clear();
  }
  return true;
}
