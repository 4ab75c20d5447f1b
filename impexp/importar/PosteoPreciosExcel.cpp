/*
 * Posts matched spreadsheet rows to the database in a single transaction. Ejecutar reads the
 * server's date, begins, and sends each row by its state to the update path or the creation path;
 * a created item is then rewritten as a matched one and goes through the same cost and price
 * methods. The steps return false on failure, which ends the loop and leads to the rollback, while
 * error_ keeps the first reason. The date, the adjustment document and the adjustment object are
 * shared by all rows of a run and are renewed when Ejecutar starts.
 */
#include "importar/PosteoPreciosExcel.h"

#include <QDateTime>
#include <QSqlError>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/AjusteSistema.h"
#include "stock/AjustesSistema.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
#include "stock/UnidadesInventario.h"
#include "typeCostoImportacion.h"

namespace {
// One code with several uses: the price list, the lot, the main unit of a new item and the user
// recorded on price rows.
const QString kDEF = QStringLiteral("DEF");

// Capitalises the first letter of each word and lowers the rest: "CAJA GRANDE" gives "Caja
// Grande". A word that starts with a digit stays in lower case, so "6PACK" gives "6pack".
QString proper(const QString& t) {
  QString r = t.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (inicio && c.isLetter()) c = c.toUpper();
    inicio = c.isSpace();
  }
  return r;
}
}  // namespace

// The connection, the environment and the preparation are held by reference, so all three must
// outlive this object.
PosteoPreciosExcel::PosteoPreciosExcel(clsDB& db, const EntornoPreciosExcel& entorno, const Preparacion& preparacion)
    : db_(db), e_(entorno), p_(preparacion) {}

// Defined here because the header only declares AjustesSistema, and unique_ptr needs the full type
// to delete it.
PosteoPreciosExcel::~PosteoPreciosExcel() = default;

// With a rate of 16 %, 116 becomes 116 / 1.16 = 100. When the division has no result, the amount
// is returned unchanged.
Monto PosteoPreciosExcel::PrecioSinImpuesto(const Monto& conImpuesto, const TasaImpuesto& tasa, bool exento) {
  if (exento) return conImpuesto;
  return tasa.sinImpuesto(conImpuesto).value_or(conImpuesto);
}

bool PosteoPreciosExcel::CargarDepartamentos(clsDB& db, QMap<QString, bool>& seriales) {
  seriales.clear();
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idDepartamento, RequerirSeriales FROM Departamentos"))) return false;
  // Keys are stored in upper case because CrearItem looks them up that way. NULL, 0 and 1 mean no
  // serial numbers; 2 and above mean they are required.
  for (; !rs.Eof(); rs.MoveNext())
    seriales.insert(rs.Valor(0).toString().toUpper(), !rs.Valor(1).isNull() && rs.Valor(1).toInt() > 1);
  return true;
}

bool PosteoPreciosExcel::CargarMonedaExtranjera(clsDB& db, const QString& monedaLocal, QString& moneda,
                                                TasaImpuesto& factor) {
  // The defaults are set before the query, so they hold both when it fails and when it finds no
  // foreign currency. With several foreign currencies, the first by idMoneda is taken.
  moneda = monedaLocal;
  factor = TasaImpuesto::desdeEntero(1);
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idMoneda, FactorConversion FROM Monedas WHERE MonedaExtranjera = ") +
                          db.Sintaxis().sTrue() + QStringLiteral(" ORDER BY idMoneda")))
    return false;
  if (!rs.Eof()) {
    moneda = rs.Valor(0).toString();
    factor = TasaImpuesto::desdeVariant(rs.Valor(1)).value_or(TasaImpuesto());
  }
  return true;
}

// Called before the steps that touch the database, with the step's name. An optional hook in the
// environment can answer false, and the posting then fails there as if the database had refused
// the step.
bool PosteoPreciosExcel::paso(const QString& nombre) {
  if (e_.AntesDe && !e_.AntesDe(nombre)) return fallar(nombre);
  return true;
}

// Records why the posting failed and returns false, so a caller can return it directly. Only the
// first reason is kept: callers further out may call it again with a broader name without hiding
// the real cause. The database's own text is preferred, and `motivo` is used when there is none.
bool PosteoPreciosExcel::fallar(const QString& motivo) {
  if (error_.isEmpty()) {
    const QSqlError e = db_.UltimoError();
    error_ = e.isValid() && !e.text().trimmed().isEmpty() ? e.text().trimmed() : motivo;
  }
  return false;
}

// The counts describe what was written only when `exito` is true; a row is counted even if it is
// the one that fails and undoes the posting. `filas` is changed along the way, since CrearItem
// fills in the rows it adds.
PosteoPreciosExcel::Resultado PosteoPreciosExcel::Ejecutar(QVector<typeRenglonExcel>& filas,
                                                           const std::function<void(qint32)>& avance) {
  Resultado res;
  // Cleared for each run, so that the initial quantities of this posting do not join the
  // adjustment document of an earlier one.
  idAjuste_ = 0;
  error_.clear();
  ContextoAjusteSistema contexto = e_.Ajustes;
  contexto.Inventario = e_.Inventario;
  ajustes_ = std::make_unique<AjustesSistema>(db_, contexto);
  // Prices carry the server's date, never the workstation's.
  {
    clsRecordset rs;
    // Read before the transaction begins, so a failure here can return without a rollback.
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora")) ||
        rs.Eof()) {
      fallar(QStringLiteral("fecha del servidor"));
      res.error = error_;
      return res;
    }
    fecha_ = rs.Valor(0).toDateTime().date();
  }
  if (!paso(QStringLiteral("BEGIN")) || !db_.vBeginTrans()) {
    fallar(QStringLiteral("BEGIN"));
    res.error = error_;
    return res;
  }
  bool bien = true;
  qint32 hechos = 0;
  for (typeRenglonExcel& r : filas) {
    // State 1 updates an existing item, 2 adds a new one, and any other value is passed over and
    // counted as not processed.
    switch (r.Estado) {
      case 1:
        bien = ActualizarRenglon(r);
        ++res.actualizados;
        break;
      case 2:
        if (!p_.CrearItems) {
          // Without the right the row is not processed at all.
          ++res.noProcesados;
        } else {
          bien = CrearItem(r);
          ++res.nuevos;
        }
        break;
      default:
        ++res.noProcesados;
    }
    if (!bien) break;
    // Passed-over rows count as progress too, so the last figure equals the number of rows; the
    // row that fails is not reported.
    if (avance) avance(++hechos);
  }
  if (bien) bien = paso(QStringLiteral("COMMIT")) && db_.vCommitTrans(false);
  if (!bien) {
    // Takes effect only if no row has left a reason already. It comes before the rollback because
    // it reads the connection's last error, which the rollback could replace.
    fallar(QStringLiteral("COMMIT"));
    db_.vRollBackTrans();
    res.error = error_;
    return res;
  }
  res.exito = true;
  return res;
}

// Main unit before alternate, costs before prices. Each call returns true when its row has nothing
// to change, so false here means a real failure.
bool PosteoPreciosExcel::ActualizarRenglon(typeRenglonExcel& r) {
  return ActualizarCosto(r, true) && ActualizarCosto(r, false) && ActualizarPrecio(r, true) &&
         ActualizarPrecio(r, false);
}

bool PosteoPreciosExcel::ActualizarCosto(const typeRenglonExcel& r, bool principal) {
  QString unidad;
  Monto monto;
  if (principal) {
    // The main unit needs its change flag and a value present. The alternate unit must also apply
    // to the row, so clearing AplicaUnidadAlterna alone is enough to skip it.
    if (!r.CambioCosto || !r.Costo.Presente) return true;
    unidad = r.UnidadPrincipal;
    monto = r.Costo.Monto_;
  } else {
    if (!r.AplicaUnidadAlterna || !r.ActualizarCostoAlterna || !r.CostoUnidadAlterna.Presente) return true;
    unidad = r.UnidadAlterna;
    monto = r.CostoUnidadAlterna.Monto_;
  }
  // The lot whose cost moves has its row first (an item made by hand may
  // never have had one); its barcode is left as it is.
  QString capa = kDEF;
  if (!paso(QStringLiteral("capa ") + r.idItemAsociado + QLatin1Char(' ') + unidad) ||
      !CapasInventario(db_).CompletarCapa(r.idItemAsociado, e_.Inventario, unidad, capa, false))
    return fallar(QStringLiteral("capa"));
  if (!paso(QStringLiteral("costo ") + r.idItemAsociado + QLatin1Char(' ') + unidad) ||
      !CapasInventario(db_).ActualizarCosto(r.idItemAsociado, unidad, e_.Inventario, capa, monto,
                                            typeCostoImportacion(), true))
    return fallar(QStringLiteral("costo"));
  return true;
}

bool PosteoPreciosExcel::ActualizarPrecio(const typeRenglonExcel& r, bool principal) {
  QString unidad;
  Monto monto;
  if (principal) {
    if (!r.CambioPVP || !r.PVP.Presente) return true;
    unidad = r.UnidadPrincipal;
    monto = r.PVP.Monto_;
  } else {
    if (!r.AplicaUnidadAlterna || !r.ActualizarPVPAlterna || !r.PVPUnidadAlterna.Presente) return true;
    unidad = r.UnidadAlterna;
    monto = r.PVPUnidadAlterna.Monto_;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The item's own class and exemption take the tax out; in a free zone
  // every price is exempt.
  const bool exento = r.Exento || e_.ZonaLibre;
  // A class missing from Tasas would yield a default-built rate, so the preparation must load
  // every class the rows use, including class 0, which CrearItem gives to new items.
  const Monto precio = PrecioSinImpuesto(monto, p_.Tasas.value(r.ClaseImpuesto), exento);
  // Without a foreign price the row fails here, before any SQL has been sent for it.
  const std::optional<Monto> ext = p_.Factor.dividir(precio);
  if (!ext) return fallar(QStringLiteral("factor"));
  const QString vPrecio = s.CampoMonedaMoneda(precio.diezmilesimas());
  const QString vExt = s.CampoMonedaMoneda(ext->diezmilesimas());
  // Only the day is kept, so all prices of one posting carry the same date at midnight.
  const QString vFecha = s.Fecha(QDateTime(fecha_, QTime(0, 0)));
  // The previous foreign price is kept before the new one is set: MariaDB
  // assigns left to right with the values already changed.
  const QString actualizar =
      QStringLiteral("UPDATE Precios SET PrecioAnterior=Precio, Precio=") + vPrecio +
      QStringLiteral(", PrecioAnterior_Ext=Precio_Ext, Precio_Ext=") + vExt + QStringLiteral(", FechaAjuste=") +
      vFecha + QStringLiteral(", idUsuario=") + s.Strg(kDEF) + QStringLiteral(", Fijo=") + s.sTrue() +
      QStringLiteral(", Exento=") + s.Logico(exento) + QStringLiteral(" WHERE idItem = ") + s.Strg(r.idItemAsociado) +
      QStringLiteral(" AND idLista = ") + s.Strg(kDEF) + QStringLiteral(" AND idUnidad = ") + s.Strg(unidad) +
      QStringLiteral(" AND Inv = ") + s.Strg(e_.Inventario) + QStringLiteral(" AND ItemCapaCodigo = ") + s.Strg(kDEF);
  // The number of updated rows decides what follows: 1 is done, more than 1 is refused, and 0
  // means the price does not exist yet and is inserted below.
  qint32 n = 0;
  if (!paso(QStringLiteral("precio ") + r.idItemAsociado + QLatin1Char(' ') + unidad) ||
      !db_.EjecutarSQL(actualizar, &n))
    return fallar(QStringLiteral("precio"));
  if (n == 1) return true;
  // More than one row would write one price over several: refused.
  if (n > 1) return fallar(QStringLiteral("precio repetido ") + r.idItemAsociado);
  // The list, unit, inventory and lot are those of the UPDATE's WHERE, so the next posting finds
  // this row. Both previous prices start at 0.
  const QString insertar =
      QStringLiteral("INSERT INTO Precios (Inv, Precio, PrecioAnterior, idItem, idLista, FechaAjuste, idUsuario, "
                     "Precio_Ext, PrecioAnterior_Ext, Exento, Fijo, idUnidad, ItemCapaCodigo) VALUES (") +
      s.Strg(e_.Inventario) + s.Sep() + vPrecio + QStringLiteral(", 0, ") + s.Strg(r.idItemAsociado) + s.Sep() +
      s.Strg(kDEF) + s.Sep() + vFecha + s.Sep() + s.Strg(kDEF) + s.Sep() + vExt + QStringLiteral(", 0, ") +
      s.Logico(exento) + s.Sep() + s.sTrue() + s.Sep() + s.Strg(unidad) + s.Sep() + s.Strg(kDEF) +
      QStringLiteral(")");
  if (!paso(QStringLiteral("precio nuevo ") + r.idItemAsociado + QLatin1Char(' ') + unidad) ||
      !db_.EjecutarSQL(insertar))
    return fallar(QStringLiteral("precio nuevo"));
  return true;
}

bool PosteoPreciosExcel::AsegurarMarca(const QString& marca) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool exito = false;
  // HayRegistrosSQL answers false both for no rows and for a failed query; `exito` tells them
  // apart, so a failed read never leads to an insert.
  const bool hay =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idMarca FROM Marcas WHERE idMarca = ") + s.Strg(marca), &exito);
  if (!exito) return fallar(QStringLiteral("marca"));
  if (hay) return true;
  // The code doubles as the description, in upper case and cut to 100 characters.
  if (!paso(QStringLiteral("marca ") + marca) ||
      !db_.EjecutarSQL(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES (") + s.Strg(marca) + s.Sep() +
                       s.Strg(marca.trimmed().left(100).toUpper()) + QStringLiteral(")")))
    return fallar(QStringLiteral("marca"));
  return true;
}

bool PosteoPreciosExcel::AsegurarUnidad(const QString& unidad) {
  // Looked up, then inserted: inside the posting's transaction, on every
  // engine alike.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool exito = false;
  const bool hay =
      db_.HayRegistrosSQL(QStringLiteral("SELECT 1 FROM Unidades WHERE idUnidad = ") + s.Strg(unidad), &exito);
  if (!exito) return fallar(QStringLiteral("unidad"));
  if (hay) return true;
  // The first three characters and a full stop: "CAJA" gives "Caj.".
  const QString abreviatura = proper(unidad.left(3)) + QLatin1Char('.');
  if (!paso(QStringLiteral("unidad ") + unidad) ||
      !db_.EjecutarSQL(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Mostrar, "
                                      "MostrarEnHablador, Abreviatura) VALUES (") +
                       s.Strg(unidad) + s.Sep() + s.Strg(unidad) + s.Sep() + s.Strg(unidad) + s.Sep() + s.sTrue() +
                       QStringLiteral(", 0, ") + s.Strg(abreviatura) + QStringLiteral(")")))
    return fallar(QStringLiteral("unidad"));
  return true;
}

// The order matters: the brand must exist before the item, the item before its units, each unit
// before its lot, and all of them before the costs and prices. A failure halfway leaves nothing
// behind, because Ejecutar rolls everything back.
bool PosteoPreciosExcel::CrearItem(typeRenglonExcel& r) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!AsegurarMarca(r.CodigoMarca)) return false;
  const bool seriales = p_.Seriales.value(r.CodigoDepartamento.toUpper(), false);
  // Items with serial numbers get no alternate unit. All three flags are cleared in the caller's
  // row, so the cost and price methods skip that unit as well.
  if (r.AplicaUnidadAlterna && seriales) r.AplicaUnidadAlterna = r.ActualizarPVPAlterna = r.ActualizarCostoAlterna = false;
  // The values follow the column list by position, so a column added to one must be added at the
  // same place in the other.
  const QString sql =
      QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento, UsoInterno, MonedaExtranjera, "
                     "OrigenItem, FactorCambioUtilizado, TipoItem, Activo, idPatron, ModificarDescripcion, "
                     "RequiereSeriales, Inventariar, RequiereSerialesCompuesto, CantidadAutomaticaCompuesto, Oculto, "
                     "ClaseI, Exento) VALUES (") +
      s.Strg(r.CodigoItem) + s.Sep() + s.Strg(r.Descripcion.toUpper().trimmed().left(125)) + s.Sep() +
      s.Strg(r.CodigoMarca) + s.Sep() + s.Strg(r.CodigoDepartamento) + s.Sep() + s.sFalse() + s.Sep() +
      s.Strg(p_.MonedaExtranjera) + QStringLiteral(", 0, ") + p_.Factor.toString() + QStringLiteral(", 0, ") +
      s.sTrue() + QStringLiteral(", NULL, ") + s.sFalse() + s.Sep() + s.Logico(seriales) + s.Sep() + s.sTrue() +
      s.Sep() + s.sFalse() + s.Sep() + s.sFalse() + s.Sep() + s.sFalse() + QStringLiteral(", 0, ") +
      s.Logico(e_.ZonaLibre) + QStringLiteral(")");
  if (!paso(QStringLiteral("item ") + r.CodigoItem) || !db_.EjecutarSQL(sql)) return fallar(QStringLiteral("item"));
  UnidadesInventario unidades(db_);
  CapasInventario capas(db_);
  qint32 uno = 1;
  QString capa = kDEF;
  if (!paso(QStringLiteral("unidad principal ") + r.CodigoItem) ||
      !unidades.AsegurarUnidadItem(r.CodigoItem, kDEF, e_.Inventario, uno) ||
      !paso(QStringLiteral("capa principal ") + r.CodigoItem) ||
      !capas.CompletarCapa(r.CodigoItem, e_.Inventario, kDEF, capa, true))
    return fallar(QStringLiteral("unidad principal"));
  if (r.AplicaUnidadAlterna) {
    // Copies are passed, so the row keeps its own multiplier whatever the call does, and the lot
    // starts again from DEF instead of from what the main unit's call left.
    qint32 multiplicador = r.Multiplicador;
    capa = kDEF;
    if (!AsegurarUnidad(r.UnidadAlterna)) return false;
    if (!paso(QStringLiteral("unidad alterna ") + r.CodigoItem) ||
        !unidades.AsegurarUnidadItem(r.CodigoItem, r.UnidadAlterna, e_.Inventario, multiplicador) ||
        !paso(QStringLiteral("capa alterna ") + r.CodigoItem) ||
        !capas.CompletarCapa(r.CodigoItem, e_.Inventario, r.UnidadAlterna, capa, true))
      return fallar(QStringLiteral("unidad alterna"));
  }
  // ActualizarRenglon works from these four fields, which for an updated row describe the matched
  // item. They must be set before it is called, and the class and exemption repeat what the INSERT
  // has just written.
  r.idItemAsociado = r.CodigoItem;
  r.UnidadPrincipal = kDEF;
  r.ClaseImpuesto = 0;
  r.Exento = e_.ZonaLibre;
  if (!paso(QStringLiteral("descomponer ") + r.CodigoItem)) return false;
  unidades.ActualizarSolicitarDescomponer(r.CodigoItem);  // its answer is not looked at
  if (!ActualizarRenglon(r)) return false;
  // An item with serial numbers gets no initial quantity, even when the sheet gives one.
  if (r.CantidadInicial.Presente && !seriales) {
    // These three only serve the call below; nothing reads them afterwards.
    qint32 tipo = 0;
    QString unidad = kDEF;
    Monto cantidad;
    if (!paso(QStringLiteral("existencia ") + r.CodigoItem) ||
        !ExistenciasInventario(db_).RegistroExistenciaOK(r.CodigoItem, kDEF, tipo, unidad, e_.Inventario, kDEF,
                                                         cantidad))
      return fallar(QStringLiteral("existencia"));
    // A relative move from the new row's 0, recorded as the system's
    // adjustment; every item of the posting shares one document.
    if (!paso(QStringLiteral("ajuste ") + r.CodigoItem) ||
        !ajustes_->MoverExistencia(r.CodigoItem, kDEF, r.CantidadInicial.Monto_, kDEF, kDEF, AjusteSistema::kAjuste,
                                   idAjuste_))
      return fallar(QStringLiteral("ajuste"));
  }
  return true;
}
