/*
 * Turns the rows of a count file into the lines of a goods document, replacing those it had.
 * LeerYAplicar gets the rows from the installed reader and passes them to Aplicar, which has
 * Comprobar check and cost the whole file before it touches the collection. Comprobar validates
 * each row against the database and asks proponerCosto for its cost. Aplicar then empties the
 * collection and adds the new lines, restoring the saved ones if an addition fails. Direction and
 * inventory are fixed when the object is built.
 */
#include "CargaConteoMercancia.h"

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/DepositosMercancia.h"
#include "mercancia/EntradaRenglonMercancia.h"
#include "mercancia/FuenteRenglonMercanciaDB.h"
#include "mercancia/clsRenglonESInventario.h"
#include "stock/CapasInventario.h"

namespace {

// Title for the message boxes, with a fixed name when there is no running application or it has no
// clsZelVuzazir.
QString producto() {
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel()) return z->NombreProducto();
  return QStringLiteral("Velmora");
}

// The reason continues a sentence already begun, so it must start with a verb or a parenthesis:
// row 3 with "no tiene unidad." reads "El archivo no se aplicó: el renglón 3 no tiene unidad."
QString enFila(qint32 fila, const QString& motivo) {
  return QStringLiteral("El archivo no se aplicó: el renglón ") + QString::number(fila) + QStringLiteral(" ") + motivo;
}

}  // namespace

CargaConteoMercancia::CargaConteoMercancia(clsDB& db, bool esEntrada, QString usuario, QString inventario)
    : db_(db), esEntrada_(esEntrada), usuario_(std::move(usuario)), inventario_(std::move(inventario)) {
  // An inventory given by the caller wins, then the current company's, then DEF. It is settled
  // once here, so a later change of company data does not reach this object.
  if (inventario_.isEmpty()) inventario_ = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  if (inventario_.isEmpty()) inventario_ = QStringLiteral("DEF");
}

// Unlike the inventory, an empty user is looked up at each call.
QString CargaConteoMercancia::usuario() const { return usuario_.isEmpty() ? UsuarioActual::nombre() : usuario_; }

// A function set through EstablecerProponerCosto replaces all of this. Otherwise a temporary line
// entry over the collection makes the proposal as for a typed line, and the result is read from
// its current line.
bool CargaConteoMercancia::proponerCosto(clsRenglonESInventario& c, const QString& item, const QString& unidad,
                                         CostoPropuesto& costo) {
  costo = {};
  if (proponerCosto_) return proponerCosto_(item, unidad, costo);
  FuenteRenglonMercanciaDB fuente(db_);
  EstadoVentanaMercanciaFijo estado;
  estado.entrada = esEntrada_;
  estado.inventario = inventario_;
  estado.importacion = c.ModoImportado();
  EntradaRenglonMercancia entrada(c, fuente, estado);
  entrada.PrepararNuevoRenglon();
  // The proposal call receives just the item, so the unit must already be on the current line.
  entrada.LineaActual().idItem = item;
  entrada.LineaActual().idUnidad = unidad;
  if (!entrada.ProponerCostoRenglon(item)) return false;
  const LineaMovimientoInventario& l = entrada.LineaActual();
  costo.Costo = l.CostoUnitario;
  costo.Exento = l.Exento;
  costo.CostoImportacion = l.CostoImportacion;
  // On entries the lot stays empty and Comprobar uses the default one.
  if (!esEntrada_) costo.Capa = l.ItemCapaCodigo;
  return true;
}

// Stops at the first bad row. Lines are built in r and handed over only at the end, so a refusal
// at any point leaves lineas empty. The cost comes last in each row because on an exit it may ask
// the user for a lot; a row that fails a simpler check never gets that far.
bool CargaConteoMercancia::Comprobar(clsRenglonESInventario& c, const QList<FilaConteo>& filas,
                                     QList<DatosLineaMercancia>& lineas, QString& error) {
  lineas.clear();
  error.clear();
  if (filas.isEmpty()) {
    error = QStringLiteral("El archivo de transporte no contiene elementos");
    return false;
  }
  if (filas.size() > clsRenglonESInventario::kMaximoRenglones) {
    error = QStringLiteral("El archivo tiene más renglones de los que admite un documento (") +
            QString::number(clsRenglonESInventario::kMaximoRenglones) + QStringLiteral(").");
    return false;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The warehouses the user may move goods of this direction in: the
  // line entry's own list.
  DepositosMercancia permitidos(db_, usuario(), inventario_, esEntrada_);
  ConsultasMercanciaDB consultas(db_, inventario_);

  QList<DatosLineaMercancia> r;
  for (qsizetype i = 0; i < filas.size(); ++i) {
    const FilaConteo& fila = filas[i];
    // Rows are counted from 1 in messages: index 0 is reported as row 1.
    const qint32 n = static_cast<qint32>(i + 1);
    const QString item = fila.Item.trimmed();
    const QString deposito = fila.Deposito.trimmed();
    const QString unidad = fila.Unidad.trimmed();
    // Returns false in every case, so a check can set the error and leave Comprobar in one
    // statement.
    const auto refusar = [&](const QString& motivo) {
      error = enFila(n, motivo);
      return false;
    };
    if (item.isEmpty()) return refusar(QStringLiteral("no tiene código de artículo."));
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT Descripcion, TipoItem, Inventariar, RequiereSeriales, "
                                         "RequiereSerialesCompuesto, Oculto FROM Items WHERE idItem = ?"),
                          {s.ValorStrg(item, false)}, {.soloAvance = true, .avisarError = false}))
      return refusar(QStringLiteral("no se pudo leer (artículo ") + item + QStringLiteral(")."));
    // A query that could not run was refused just above with its own text; here it ran and found
    // no item.
    if (rs.Eof()) return refusar(QStringLiteral("tiene el artículo ") + item + QStringLiteral(", que no existe."));
    if (clsRecordset::LogicoDe(rs.Valor(QStringLiteral("Oculto"))))
      return refusar(QStringLiteral("tiene el artículo ") + item + QStringLiteral(", que está oculto."));
    // Only type 0 counts as a simple item.
    if (clsRecordset::EnteroDe(rs.Valor(QStringLiteral("TipoItem"))) != 0)
      return refusar(QStringLiteral("tiene el artículo ") + item + QStringLiteral(", que no es un artículo simple."));
    if (!clsRecordset::LogicoDe(rs.Valor(QStringLiteral("Inventariar"))))
      return refusar(QStringLiteral("tiene el artículo ") + item + QStringLiteral(", que no se lleva en inventario."));
    if (clsRecordset::LogicoDe(rs.Valor(QStringLiteral("RequiereSerialesCompuesto"))))
      return refusar(QStringLiteral("tiene el artículo ") + item +
                     QStringLiteral(", cuyos componentes requieren seriales."));
    DatosLineaMercancia d;
    d.idItem = item;
    d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    d.RequiereSerial = clsRecordset::LogicoDe(rs.Valor(QStringLiteral("RequiereSeriales")));
    // The same recordset serves the warehouse and unit queries that follow, so it is closed
    // between them.
    rs.Close();

    if (deposito.isEmpty()) return refusar(QStringLiteral("no tiene depósito."));
    // Eof is asked only if the query opened; a failed query and a missing warehouse give the same
    // refusal.
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv = ? AND idDeposito = ?"),
                          {s.ValorStrg(inventario_, false), s.ValorStrg(deposito, false)},
                          {.soloAvance = true, .avisarError = false}) ||
        rs.Eof())
      return refusar(QStringLiteral("tiene el depósito ") + deposito + QStringLiteral(", que no existe en el inventario ") +
                     inventario_ + QStringLiteral("."));
    // The code is taken as stored rather than as the file wrote it, and the permission check below
    // uses that form.
    d.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    rs.Close();
    if (!permitidos.Permitido(d.idDeposito))
      return refusar(QStringLiteral("tiene el depósito ") + deposito +
                     (esEntrada_ ? QStringLiteral(", que no está disponible para entradas de este usuario.")
                                 : QStringLiteral(", que no está disponible para salidas de este usuario.")));

    if (unidad.isEmpty()) return refusar(QStringLiteral("no tiene unidad."));
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND idUnidad = ?"),
                          {s.ValorStrg(item, false), s.ValorStrg(unidad, false)},
                          {.soloAvance = true, .avisarError = false}) ||
        rs.Eof())
      return refusar(QStringLiteral("tiene la unidad ") + unidad + QStringLiteral(", que no es del artículo ") + item +
                     QStringLiteral("."));
    d.Unidad = rs.Texto(QStringLiteral("idUnidad"));
    rs.Close();

    // The count must be above zero, have a 32-bit integer value and equal that value when
    // converted back. 12 passes; 0 and -3 fail the first test; 12.5 equals no integer and is
    // refused. The optional is tested before it is dereferenced.
    if (fila.Cuenta <= Monto() || !fila.Cuenta.aEntero32() || Monto(*fila.Cuenta.aEntero32()) != fila.Cuenta)
      return refusar(QStringLiteral("tiene la cantidad ") + fila.Cuenta.toStringFijo() +
                     QStringLiteral(", que no es un número entero mayor que cero."));
    d.Cant = fila.Cuenta;

    // Costed as a typed line; an exit keeps the lot picked meanwhile.
    CostoPropuesto costo;
    if (!proponerCosto(c, d.idItem, d.Unidad, costo))
      return refusar(QStringLiteral("tiene el artículo ") + item + QStringLiteral(", sin costo en la unidad ") +
                     d.Unidad + QStringLiteral("."));
    d.PrecioUnitario = costo.Costo;
    d.Exento = costo.Exento;
    d.CostoImportacion = costo.CostoImportacion;
    // Starting value for both directions. An exit replaces it with the lot picked; without a pick
    // it keeps this one only if the item is not kept in lots.
    d.Capa = CapasInventario::kCapaPredeterminada;
    if (!esEntrada_) {
      if (!costo.Capa.isEmpty()) {
        d.Capa = costo.Capa;
      } else if (consultas.CapasDepartamento(item).AplicaCapas) {
        return refusar(QStringLiteral("(artículo ") + item + QStringLiteral(", depósito ") + d.idDeposito +
                       QStringLiteral(") no tiene capa elegida."));
      }
    }
    d.Descuento = Monto();
    d.Entrada = esEntrada_;
    d.ClaseI = -1;
    r << d;
  }
  lineas = std::move(r);
  return true;
}

// The restriction is tested before any query or change. Once the rows are accepted, the collection
// is emptied and refilled, and a failure halfway leads back to the saved lines.
bool CargaConteoMercancia::Aplicar(clsRenglonESInventario& c, const QList<FilaConteo>& filas, QString& error) {
  if (c.RestringidoVWEB) {
    error = QStringLiteral("Esta modalidad de operación no permite agregar nuevos renglones de forma manual.");
    return false;
  }
  QList<DatosLineaMercancia> lineas;
  if (!Comprobar(c, filas, lineas, error)) return false;
  // The lines as they were, put back when an added one cannot be.
  QList<LineaMovimientoInventario> antes;
  // Lines are numbered from 1 to Renglones(), and copies are held because the originals are about
  // to be removed.
  for (qint32 i = 1; i <= c.Renglones(); ++i) antes << c.Renglon(i);
  const auto vaciar = [&c] {
    while (c.Renglones() > 0) c.EliminarItem(c.Renglones());
  };
  vaciar();
  try {
    for (DatosLineaMercancia& d : lineas) {
      // Set anew for each row, so two rows with the same item and unit stay two lines.
      bool condensar = false;
      // A return of 0 is a refused line. Throwing sends it down the same restoring path as an
      // exception raised by Agregar itself.
      if (c.Agregar(d, condensar) == 0) throw std::runtime_error("renglón rechazado");
    }
  } catch (const std::exception&) {
    // Lines added before the failure go first; otherwise the old ones would be appended after
    // them.
    vaciar();
    for (const LineaMovimientoInventario& l : antes) c.AgregarT(l);
    error = QStringLiteral("El archivo no se aplicó: sus cantidades o montos exceden lo que admite un documento.");
    return false;
  }
  return true;
}

// Each step runs only if the one before succeeded: reader available, file read, rows applied, file
// registered.
bool CargaConteoMercancia::LeerYAplicar(clsRenglonESInventario& c, QWidget* dueno) {
  auto lector = Servicio<ServiciosLecturaConteo>();
  if (!lector->Disponible()) {
    ServicioMensajes::MsgBox(ServiciosLecturaConteo::TextoNoDisponible(), vb::OKOnly | vb::Exclamation, producto());
    return false;
  }
  QList<FilaConteo> filas;
  QString referencia;
  QString error;
  if (!lector->LeerArchivo(dueno, filas, referencia, error)) {
    // A reader that returns false without a reason ends the command with no message.
    if (!error.isEmpty())
      ServicioMensajes::MsgBox(error, vb::OKOnly | vb::Exclamation, QStringLiteral("No se puede aplicar archivo"));
    return false;
  }
  if (!Aplicar(c, filas, error)) {
    ServicioMensajes::MsgBox(error, vb::OKOnly | vb::Exclamation, QStringLiteral("No se puede aplicar archivo"));
    return false;
  }
  // Must follow a successful Aplicar, or a refused file would count as applied. The new lines are
  // so far only in the collection, which is why the closing message tells the user how to save
  // them.
  lector->RegistrarAplicado(referencia);
  ServicioMensajes::MsgBox(MensajeFinalizado(), vb::OKOnly | vb::Information, producto());
  return true;
}
