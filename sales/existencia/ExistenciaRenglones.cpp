/*
 * Compares what each sale line takes with the Cantidades row for its item, warehouse, unit and
 * lot, and turns a shortage into a pass, a question or a refusal. ExistenciaInventarioVentaOK
 * walks the collection and hands each line, then each of its components, to the two Verificar
 * methods; these read the row through leerCantidad, try unit breaking when it is short, and leave
 * the decision to AvisarExistenciaInsuficiente. The sinAvisos flag travels by reference through
 * the whole walk, while motivo_ and ErrorRenglonCantidad carry the outcome of a stop.
 */
#include "existencia/ExistenciaRenglones.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "patrones/Patrones.h"
#include "stock/AjustesSistema.h"
#include "stock/CapasInventario.h"
#include "stock/DescomposicionUnidades.h"
#include "stock/ExistenciasInventario.h"
#include "stock/LecturaVigente.h"
#include "texto/TablaCadenas.h"

namespace {

// The text table wins; the fallback serves only an empty entry and is decoded as UTF-8 because its
// literals carry accents.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// "Artículo: X\rDescripción: Y\rDepósito: Z", as every stock notice names
// the line.
QString datosLinea(const LineaVenta& l) {
  return cadena(35116, "Artículo:") + QLatin1Char(' ') + l.idItem + QLatin1Char('\r') +
         cadena(35016, "Descripción:") + QLatin1Char(' ') + l.Descripcion + QLatin1Char('\r') +
         cadena(35058, "Depósito:") + QLatin1Char(' ') + l.idDeposito;
}

// Stock rows are looked up by lot code, so an empty lot must become the default code before any
// query.
QString capaDe(const QString& capa) { return capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa; }

}  // namespace

ExistenciaRenglones::ExistenciaRenglones(clsRenglonFactura& renglones, clsDB& db, Avisos avisos,
                                         ContextoAjusteSistema contexto)
    : renglones_(renglones), db_(db), avisos_(avisos), contexto_(std::move(contexto)) {}

// Defined here because the header only forward-declares AjustesSistema, and unique_ptr needs the
// complete type to delete it.
ExistenciaRenglones::~ExistenciaRenglones() = default;

bool ExistenciaRenglones::EsCapaPredeterminada(const QString& capa) {
  return capa.isEmpty() || CapasInventario::EsCapaPredeterminada(capa);
}

bool ExistenciaRenglones::preguntar() const {
  // Nobody is asked anything while a transaction holds its rows.
  return avisos_ == Avisos::Preguntar && db_.NivelTransaccion() == 0;
}

// Built on the first short line that may be covered by larger units, then reused for the life of
// this object.
AjustesSistema& ExistenciaRenglones::ajustes() {
  if (!ajustes_) ajustes_ = std::make_unique<AjustesSistema>(db_, contexto_);
  return *ajustes_;
}

ExistenciaRenglones::Permisos ExistenciaRenglones::permisos(bool modoEspera) {
  if (modoEspera) {
    // A sale put on hold takes no stock: its own right stands for both.
    const bool p = Servicio<ServiciosSeguridad>()->VerificarPermiso(
        PermisosExistencia::kGuardarEnEsperaSinExistencia, QString(), QString(), false, false);
    // One right fills both flags, so with it a default-lot line passes as if 158 and 159 were both
    // held.
    return {p, p};
  }
  return {renglones_.PermisoVenderSinExistencia(), renglones_.PermisoVenderSinExistenciaCapas()};
}

bool ExistenciaRenglones::PuedeQuedarCorta(const LineaVenta& linea, bool modoEspera) {
  return permisos(modoEspera).p158 && EsCapaPredeterminada(linea.ItemCapaCodigo);
}

QString ExistenciaRenglones::TextoPregunta(const LineaVenta& linea, const QString& extra) {
  return QStringLiteral("Se está a punto de procesar un artículo con cantidad cero o insuficiente:\r\r") +
         datosLinea(linea) + QLatin1Char('\n') + extra + QLatin1Char('\n') +
         QStringLiteral("Haga clic en \"SÍ\" para continuar\n") +
         QStringLiteral("Haga clic en \"NO\" para cancelar venta\n") +
         QStringLiteral("Haga clic en \"CANCELAR\" para continuar venta sin mostrar estos avisos");
}

QString ExistenciaRenglones::TextoRechazo(const LineaVenta& linea, const QString& extra, bool mostrarExistencia,
                                          const Monto& existencia) {
  QString t = QStringLiteral("No se puede procesar el siguiente artículo con cantidad cero o insuficiente:\r\r") +
              datosLinea(linea) + QStringLiteral("\n\nCapa/Lote: ") + linea.ItemCapaCodigo;
  if (mostrarExistencia) t += QStringLiteral("\nExistencia actual: ") + existencia.aTextoLocal();
  return t + QLatin1Char('\n') + extra;
}

QString ExistenciaRenglones::TextoExistenciaIlegible(const LineaVenta& linea) {
  return QStringLiteral("No se pudo leer la existencia del siguiente artículo; no se puede procesar:\r\r") +
         datosLinea(linea) + QStringLiteral("\n\nCapa/Lote: ") + capaDe(linea.ItemCapaCodigo);
}

// Always returns true, so a caller can assign it straight to Detener. The reason is stored before
// the message test, which lets a silent run report it later through Motivo().
bool ExistenciaRenglones::rechazar(qint32 n, const QString& texto) {
  motivo_ = texto;
  if (preguntar()) ServicioMensajes::MsgBox(texto, vb::Exclamation, QCoreApplication::applicationName());
  renglones_.ErrorRenglonCantidad = n;
  return true;
}

// Returns false when the line may go on. Once past pasarSinAviso, a line without right 158 or
// outside the default lot is refused even with sinAvisos set, because the flag is looked at only
// inside the permitted branch.
bool ExistenciaRenglones::AvisarExistenciaInsuficiente(const LineaVenta& linea, qint32 n, bool& sinAvisos,
                                                       const QString& extra, bool pasarSinAviso,
                                                       bool mostrarExistencia, const Monto& existencia) {
  if (pasarSinAviso) return false;
  // Right 158 is the collection's own here, also in waiting mode.
  if (renglones_.PermisoVenderSinExistencia() && EsCapaPredeterminada(linea.ItemCapaCodigo)) {
    // Inside the posting the user has already been asked about this line.
    if (sinAvisos || !preguntar()) return false;
    // The second button, No, is the default, so a careless Enter stops the sale instead of letting
    // it go short.
    const int r = ServicioMensajes::MsgBox(TextoPregunta(linea, extra),
                                           vb::YesNoCancel | vb::Exclamation | vb::DefaultButton2,
                                           QCoreApplication::applicationName());
    if (r == vb::Yes) return false;
    if (r == vb::Cancel) {
      // Set through the reference, so later lines and components of the same walk skip the
      // question.
      sinAvisos = true;
      return false;
    }
    // The user's own No leaves no text behind: a stop with an empty Motivo() has nothing more to
    // explain.
    motivo_.clear();
    renglones_.ErrorRenglonCantidad = n;
    return true;
  }
  return rechazar(n, TextoRechazo(linea, extra, mostrarExistencia, existencia));
}

bool ExistenciaRenglones::leerCantidad(const QString& inv, const QString& item, const QString& deposito,
                                       const QString& unidad, const QString& capa, bool& encontrada,
                                       Monto& cantidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Inside the posting the row is read as committed and held: a station
  // that sold the last unit meanwhile is seen, and none sells it after.
  const QString sufijo = db_.NivelTransaccion() > 0 ? LecturaVigente::Sufijo(s) : QString();
  // Cleared before the read, so a missing row leaves false and zero, not the value the caller's
  // variable held.
  encontrada = false;
  cantidad = Monto();
  return db_
      .SentenciaReutilizableSilenciosa(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idItem = ? "
                                                      "AND idDeposito = ? AND idUnidad = ? AND ItemCapaCodigo = ?") +
                                       sufijo)
      .Recorrer({s.ValorStrg(inv, false), s.ValorStrg(item, false), s.ValorStrg(deposito, false),
                 s.ValorStrg(unidad, false), s.ValorStrg(capa, false)},
                [&](const QSqlQuery& q) {
                  encontrada = true;
                  cantidad = clsRecordset::MontoDe(q.value(0));
                });
}

// Goes from cheap exits to the exact read: rights, item type and return test, stock row, total
// quantity, then size cells. Each early return of v with Detener still false lets the line
// through.
ExistenciaRenglones::Verificacion ExistenciaRenglones::VerificarExistenciaRenglonOK(const LineaVenta& linea,
                                                                                    bool descontar, qint32 n,
                                                                                    const QString& inv,
                                                                                    bool modoEspera,
                                                                                    bool& sinAvisos) {
  Verificacion v;
  const Permisos p = permisos(modoEspera);
  // Right 159 silences questions for the rest of the walk, yet a line outside the default lot can
  // still be refused.
  if (p.p159) sinAvisos = true;
  const QString capa = capaDe(linea.ItemCapaCodigo);
  const bool pasaSinAviso = p.p158 && p.p159 && EsCapaPredeterminada(linea.ItemCapaCodigo);
  if (pasaSinAviso) return v;

  QString unidad = linea.idUnidad;
  Monto cantidad;
  if (!ExistenciasInventario(db_).RegistroExistenciaOK(linea.idItem, linea.idDeposito, v.TipoItem, unidad, inv, capa,
                                                       cantidad)) {
    v.Detener = rechazar(n, TextoExistenciaIlegible(linea));
    return v;
  }
  // Stock that comes back is never short, and no unit is broken for it.
  if (!descontar || v.TipoItem != ExistenciasInventario::kArticulo || EsDevolucion()) return v;

  bool encontrada = false;
  // This second read replaces the quantity from RegistroExistenciaOK and uses the unit as that
  // call left it; inside a transaction it is the read that asks for the row to be held.
  if (!leerCantidad(inv, linea.idItem, linea.idDeposito, unidad, capa, encontrada, cantidad)) {
    v.Detener = rechazar(n, TextoExistenciaIlegible(linea));
    return v;
  }
  v.Leida = encontrada;
  v.Existencia = cantidad;
  if (!encontrada) {
    v.Detener = AvisarExistenciaInsuficiente(linea, n, sinAvisos, QString(), !descontar, false, Monto());
    return v;
  }
  // With 3 on hand, a line of 5 is short and a line of 3 is not.
  if (cantidad < linea.Cant) {
    // The test looks at line n of the collection, not at linea, so n must be the number of the
    // line that linea copies.
    if (PermiteDescomponerRenglon(n)) {
      const DescomposicionUnidades::Comprobacion c = DescomposicionUnidades(ajustes()).Comprobar(
          {linea.idItem, linea.Cant, unidad, linea.idDeposito, capa}, DescomposicionUnidades::Operacion::Venta,
          renglones_.PermisoVenderSinExistencia());
      // Breaking units may cover the line and still report SinExistencia; Suficiente is then true
      // and the notice below is nevertheless given.
      v.Suficiente = c.Cubierta;
      if (c.Cubierta && !c.SinExistencia) return v;
    }
    v.Detener = AvisarExistenciaInsuficiente(linea, n, sinAvisos, QString(), !descontar, true, cantidad);
    return v;
  }
  // The total can be enough while one size is not, so a line with a pattern is also compared cell
  // by cell, and the missing cells go into the notice.
  if (!linea.Patron.idPatron.isEmpty()) {
    QString faltantes;
    if (!Patrones(db_).TextoExistenciaCeldas(inv, linea.idItem, linea.idDeposito, linea.Patron.C, faltantes, capa))
      v.Detener = AvisarExistenciaInsuficiente(linea, n, sinAvisos, faltantes, !descontar, false, Monto());
  }
  return v;
}

// Follows the plain line's path for one component, with total in place of the line's quantity and
// without the size cells. Shortage texts name the composite line, and right 158 is judged by that
// line's lot, while the stock read uses the component's own lot.
ExistenciaRenglones::Verificacion ExistenciaRenglones::VerificarExistenciaComponenteOK(
    const LineaVenta& linea, size_t i, const Monto& total, bool descontar, qint32 n, const QString& inv,
    bool modoEspera, bool& sinAvisos, QString& unidad) {
  Verificacion v;
  const ComponenteCompuesto& c = linea.Componentes.at(i);
  // A stored line's component keeps the unit it was taken in; a new one
  // is taken in the item's principal unit.
  unidad = c.idUnidad;
  const Permisos p = permisos(modoEspera);
  if (p.p159) sinAvisos = true;
  const QString capa = capaDe(c.ItemCapaCodigo);
  Monto cantidad;
  // The unit is wanted even when the component passes without a check.
  if (!ExistenciasInventario(db_).RegistroExistenciaOK(c.idItem, linea.idDeposito, v.TipoItem, unidad, inv, capa,
                                                       cantidad)) {
    // Comes before the rights test, so an unreadable component stops the line even for a user who
    // holds both rights.
    v.Detener = rechazar(n, TextoExistenciaIlegible(linea));
    return v;
  }
  // The same rule as a plain line: the composite line's lot decides.
  if (p.p158 && p.p159 && EsCapaPredeterminada(linea.ItemCapaCodigo)) return v;
  if (!descontar || v.TipoItem == ExistenciasInventario::kCompuesto || EsDevolucion()) return v;

  bool encontrada = false;
  if (!leerCantidad(inv, c.idItem, linea.idDeposito, unidad, capa, encontrada, cantidad)) {
    v.Detener = rechazar(n, TextoExistenciaIlegible(linea));
    return v;
  }
  if (!encontrada) {
    v.Detener = AvisarExistenciaInsuficiente(linea, n, sinAvisos, QString(), !descontar, false, Monto());
    return v;
  }
  // The whole quantity the line takes of the component, not one unit's.
  if (cantidad < total) {
    const DescomposicionUnidades::Comprobacion d = DescomposicionUnidades(ajustes()).Comprobar(
        {c.idItem, total, unidad, linea.idDeposito, capa}, DescomposicionUnidades::Operacion::Venta,
        renglones_.PermisoVenderSinExistencia());
    v.Suficiente = d.Cubierta;
    if (d.Cubierta && !d.SinExistencia) return v;
    v.Detener = AvisarExistenciaInsuficiente(linea, n, sinAvisos, QString(), !descontar, true, cantidad);
  }
  return v;
}

bool ExistenciaRenglones::ExistenciaInventarioVentaOK(bool modoEspera, const QString& inv) {
  const QString inventario = inv.isEmpty() ? Servicio<ServiciosCompania>()->DatosCompania().Inv : inv;
  bool sinAvisos = false;
  ExistenciasInventario existencias(db_);
  for (qint32 n = 1; n <= renglones_.Renglones(); ++n) {
    const LineaVenta& l = renglones_.Linea(n);
    if (l.Quitado) continue;
    // Items that keep no stock are never posted, so never checked: a check
    // would make them a stock row of zero and warn about it.
    if (!existencias.EsItemInventariable(l.idItem) ||
        existencias.LeerTipoItem(l.idItem) == ExistenciasInventario::kServicio)
      continue;
    const Verificacion v = VerificarExistenciaRenglonOK(l, true, n, inventario, modoEspera, sinAvisos);
    if (v.Detener) return false;
    // The components of a composite line are checked here too, for the
    // whole line, so that their questions come before the posting.
    for (size_t i = 0; i < l.Componentes.size(); ++i) {
      // Two of a component per unit on a line of 3 makes 6 to take. A product that cannot be
      // formed is refused like an unreadable stock.
      const std::optional<Monto> total = l.Componentes[i].Cant.multiplicar(l.Cant);
      if (!total) {
        rechazar(n, TextoExistenciaIlegible(l));
        return false;
      }
      QString unidad;
      if (VerificarExistenciaComponenteOK(l, i, *total, true, n, inventario, modoEspera, sinAvisos, unidad).Detener)
        return false;
    }
  }
  return true;
}

// NumeroComponentes is tested beside the list, so a line that carries a count but no loaded
// components is not broken either.
bool ExistenciaRenglones::PermiteDescomponerRenglon(qint32 n) const {
  const LineaVenta& l = renglones_.Linea(n);
  return l.Patron.idPatron.isEmpty() && l.Cant > Monto() && l.Componentes.empty() && l.NumeroComponentes == 0 &&
         !l.RequiereSeriales && !l.RequiereSerialesCompuesto;
}

// Tests the lot as stored, without capaDe, so an empty one fails here although the stock checks
// read it as the default lot. Only Motivo() names the line; ErrorRenglonCantidad is left alone.
bool ExistenciaRenglones::CapasOK() {
  for (qint32 n = 1; n <= renglones_.Renglones(); ++n) {
    if (!renglones_.Linea(n).ItemCapaCodigo.isEmpty()) continue;
    motivo_ = QStringLiteral("El renglón %1 no tiene información de capa").arg(n);
    if (preguntar()) ServicioMensajes::MsgBox(motivo_, vb::Exclamation, QCoreApplication::applicationName());
    return false;
  }
  return true;
}

// Quantities of -1 and 0 give true; 2 and -1 give false at the first line. A collection whose
// lines are all removed gives true, unlike one without lines.
bool ExistenciaRenglones::EsDevolucionDe(const clsRenglonFactura& renglones) {
  if (renglones.Renglones() == 0) return false;
  for (qint32 n = 1; n <= renglones.Renglones(); ++n) {
    const LineaVenta& l = renglones.Linea(n);
    if (!l.Quitado && l.Cant > Monto()) return false;
  }
  return true;
}
