/*
 * Posts a list of priced rows to the database in one transaction, updating matched items and
 * creating the rest when the right allows it. Ejecutar owns the transaction and the three
 * counters; both paths end in ActualizarCosto followed by ActualizarPrecio. A step that fails
 * leaves its text in motivo_ and returns false, and this travels straight up to the rollback. The
 * server's date is read once, after the transaction begins and before the first row, because the
 * price statements embed it.
 */
#include "importar/PosteoPreciosMovilnet.h"

#include <QDateTime>
#include <QSqlError>

#include "ServiciosAlicuotas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/CapasInventario.h"
#include "stock/UnidadesInventario.h"
#include "typeCostoImportacion.h"

// The same code stands for the price list, the lot, the user on price rows and the unit of a new
// item.
const QString PosteoPreciosMovilnet::kCodigoDEF = QStringLiteral("DEF");

namespace {
// Removes spaces only, at both ends; tabs and line breaks stay, unlike with QString::trimmed. "
// AB " has i = 2 and n = 4 after the loops and gives "AB"; a text of nothing but spaces gives an
// empty one.
QString recortar(const QString& t) {
  qsizetype i = 0, n = t.size();
  while (i < n && t[i] == QLatin1Char(' ')) ++i;
  while (n > i && t[n - 1] == QLatin1Char(' ')) --n;
  return t.mid(i, n - i);
}
}  // namespace

// Replaces any earlier reason and adds the driver's last error, so it must be called right after
// the failing step and only once; callers further out just pass the false on.
bool PosteoPreciosMovilnet::fallo(const QString& que) {
  motivo_ = que;
  const QString driver = db_.UltimoError().text().trimmed();
  if (!driver.isEmpty()) motivo_ += QStringLiteral(": ") + driver;
  return false;
}

// An exempt amount comes back as it is, without looking up a rate. Otherwise the current rate of
// the class is used, and nullopt means that no price could be worked out.
std::optional<Monto> PosteoPreciosMovilnet::PrecioSinImpuesto(const Monto& pvp, qint32 claseImpuesto, bool exento,
                                                              clsDB& db) {
  if (exento) return pvp;
  const TasaImpuesto tasa = Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(claseImpuesto, db);
  return tasa.sinImpuesto(pvp);
}

bool PosteoPreciosMovilnet::leerFechaServidor() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  OpcionesRs o;
  o.avisarError = false;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT ") + s.AhoraServidor() + QStringLiteral(" AS Ahora"), o) || rs.Eof())
    return fallo(QStringLiteral("No se pudo leer la fecha del servidor"));
  const QVariant v = rs.Valor(0);
  // Some drivers return the server's time as text that Qt does not convert by itself. The first 19
  // characters are exactly "yyyy-MM-dd HH:mm:ss", so fractions of a second are cut off before
  // parsing.
  QDateTime ahora = v.toDateTime();
  if (!ahora.isValid())
    ahora = QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!ahora.isValid()) return fallo(QStringLiteral("No se pudo leer la fecha del servidor"));
  // Kept as a finished SQL value, which ActualizarPrecio puts into its statements without quoting
  // it again.
  fecha_ = s.Fecha(ahora, false);
  return true;
}

bool PosteoPreciosMovilnet::Ejecutar(const QVector<typeRenglonMovilnet>& filas, const Avance& avance) {
  nuevos_ = actualizados_ = noProcesados_ = 0;
  motivo_.clear();
  // Every foreign price is divided by this factor, so zero is refused before a transaction is
  // opened.
  if (p_.factor.esCero()) return fallo(QStringLiteral("El factor de conversión de la moneda extranjera es cero"));
  if (!db_.vBeginTrans()) return fallo(QStringLiteral("No se pudo iniciar la transacción"));
  // From here on there are no early returns: a failure clears `ok`, and the rollback at the end is
  // reached on every path.
  bool ok = leerFechaServidor();
  const int total = static_cast<int>(filas.size());
  for (int i = 0; ok && i < total; ++i) {
    const typeRenglonMovilnet& r = filas[i];
    switch (r.Estado) {
      case IClaseImportar::Estado::NoProcesar:
        ++noProcesados_;
        break;
      case IClaseImportar::Estado::Actualizar:
        ok = ActualizarRenglon(r);
        // Counted only once the row has been written in full.
        if (ok) ++actualizados_;
        break;
      case IClaseImportar::Estado::Agregar:
        // Without right 454 the row writes nothing and says so in the
        // closing counts.
        if (!p_.crearItems) {
          ++noProcesados_;
          break;
        }
        ok = CrearItem(r);
        if (ok) ++nuevos_;
        break;
    }
    // Positions start at 1 and include passed-over rows, so a list that succeeds ends with total
    // of total.
    if (ok && avance) avance(i + 1, total);
  }
  // The reason is taken before the rollback, which could replace the connection's last error.
  if (ok && !db_.vCommitTrans(false)) ok = fallo(QStringLiteral("No se pudo confirmar la transacción"));
  if (!ok) {
    db_.vRollBackTrans();
    // Nothing stayed in the database, so the counts must not speak of rows that were undone.
    nuevos_ = actualizados_ = noProcesados_ = 0;
  }
  return ok;
}

bool PosteoPreciosMovilnet::ActualizarRenglon(const typeRenglonMovilnet& r) {
  // The unit comes from the stored item, not from the row. An empty answer is treated as a failed
  // read, since a cost or price written under an empty unit would belong to no unit of the item.
  const QString unidad = UnidadesInventario(db_).UnidadPrincipalItem(r.ItemAsociado);
  if (unidad.isEmpty()) return fallo(QStringLiteral("No se pudo leer la unidad principal de ") + r.ItemAsociado);
  if (!ActualizarCosto(r.ItemAsociado, unidad, r.Costo, false)) return false;
  return ActualizarPrecio(r.ItemAsociado, unidad, r.PVP, r.ClaseImpuesto, r.ItemExento);
}

bool PosteoPreciosMovilnet::AsegurarMarca(const typeRenglonMovilnet& r) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool exito = false;
  const bool hay = db_.HayRegistrosSQL(
      QStringLiteral("SELECT idMarca FROM Marcas WHERE idMarca = ") + s.Strg(r.CodigoMarca), &exito);
  // `exito` separates a failed query from a brand that is not there; only the second may go on to
  // the insert.
  if (!exito) return fallo(QStringLiteral("No se pudo leer la marca ") + r.CodigoMarca);
  if (hay) return true;
  // The brand's description column holds 50 characters.
  const QString descripcion = recortar(r.Marca).left(50).toUpper();
  if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES (") + s.Strg(r.CodigoMarca) +
                       QStringLiteral(",") + s.Strg(descripcion) + QStringLiteral(")")))
    return fallo(QStringLiteral("No se pudo registrar la marca ") + r.CodigoMarca);
  return true;
}

bool PosteoPreciosMovilnet::CrearItem(const typeRenglonMovilnet& r) {
  // Ejecutar has already checked this right; here it makes sure that a direct call writes nothing
  // either.
  if (!p_.crearItems) return true;
  // A row without a technology has no department to go to: the matching
  // pass leaves it out, so one here is refused rather than written.
  if (r.Tecnologia.isEmpty()) return fallo(QStringLiteral("El renglón ") + r.CodigoItem + QStringLiteral(" no tiene departamento"));
  if (!AsegurarMarca(r)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sep = s.Sep();
  // The values follow the column list by position. Each item created here requires serial numbers
  // and is kept in inventory, and its technology serves as the department code. ClaveOrigen is
  // stored in MD5OrigenImportar.
  const QString sql =
      QStringLiteral("INSERT INTO Items ( MD5OrigenImportar, idItem, Descripcion, idMarca, idDepartamento, UsoInterno, "
                     "OrigenItem, FactorCambioUtilizado, TipoItem, Activo, idPatron, ModificarDescripcion, "
                     "RequiereSeriales, Inventariar, RequiereSerialesCompuesto, CantidadAutomaticaCompuesto, Oculto, "
                     "ClaseI, Exento ) VALUES (") +
      s.Strg(r.ClaveOrigen) + sep + s.Strg(r.CodigoItem) + sep + s.Strg(recortar(r.Modelo.toUpper()).left(125)) +
      sep + s.Strg(r.CodigoMarca) + sep + s.Strg(r.Tecnologia) + sep + s.sFalse() + sep + QStringLiteral("0") + sep +
      s.CampoMonedaMoneda(p_.factor.diezmilesimas()) + sep + QStringLiteral("0") + sep + s.sTrue() + sep +
      QStringLiteral("NULL") + sep + s.sFalse() + sep + s.sTrue() + sep + s.sTrue() + sep + s.sFalse() + sep +
      s.sFalse() + sep + s.sFalse() + sep + QStringLiteral("0") + sep + s.Logico(p_.zonaLibre) +
      QStringLiteral(" )");
  if (!db_.EjecutarSQL(sql)) return fallo(QStringLiteral("No se pudo crear el Item ") + r.CodigoItem);
  // The item's only unit is its main one, so it holds exactly one of itself.
  qint32 multiplicador = 1;
  if (!UnidadesInventario(db_).AsegurarUnidadItem(r.CodigoItem, kCodigoDEF, p_.inventario, multiplicador))
    return fallo(QStringLiteral("No se pudo crear la unidad del Item ") + r.CodigoItem);
  // A new item is class 0, exempt in a free zone.
  if (!ActualizarCosto(r.CodigoItem, kCodigoDEF, r.Costo, true)) return false;
  return ActualizarPrecio(r.CodigoItem, kCodigoDEF, r.PVP, 0, p_.zonaLibre);
}

// The lot is completed first, because the cost is written to that lot. `loteNuevo` is true for an
// item just created and false for one that already existed.
bool PosteoPreciosMovilnet::ActualizarCosto(const QString& item, const QString& unidad, const Monto& costo,
                                            bool loteNuevo) {
  CapasInventario capas(db_);
  QString lote = kCodigoDEF;
  if (!capas.CompletarCapa(item, p_.inventario, unidad, lote, loteNuevo))
    return fallo(QStringLiteral("No se pudo preparar el lote del Item ") + item);
  if (!capas.ActualizarCosto(item, unidad, p_.inventario, lote, costo, typeCostoImportacion{}, true))
    return fallo(QStringLiteral("No se pudo actualizar el costo del Item ") + item);
  return true;
}

bool PosteoPreciosMovilnet::ActualizarPrecio(const QString& item, const QString& unidad, const Monto& pvp,
                                             qint32 claseImpuesto, bool exento) {
  const auto precio = PrecioSinImpuesto(pvp, claseImpuesto, exento, db_);
  // No tax-free price means no foreign price either, so a single test below covers both and
  // nothing is written with half of the figures.
  const auto precioExt = precio ? precio->dividir(p_.factor) : std::nullopt;
  if (!precio || !precioExt) return fallo(QStringLiteral("No se pudo calcular el precio del Item ") + item);
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sep = s.Sep();
  const QString vPrecio = s.CampoMonedaMoneda(precio->diezmilesimas());
  const QString vExt = s.CampoMonedaMoneda(precioExt->diezmilesimas());
  const QString def = s.Strg(kCodigoDEF);
  // Receives the number of price rows changed: 1 ends the method, more than 1 is an error, and 0
  // leads to the insert.
  qint32 filas = 0;
  const bool ok = db_.EjecutarSQL(
      QStringLiteral("UPDATE Precios SET PrecioAnterior=Precio, Precio=") + vPrecio + sep + QStringLiteral("Precio_Ext=") +
          vExt + sep + QStringLiteral("FechaAjuste=") + fecha_ + sep + QStringLiteral("idUsuario=") + def + sep +
          QStringLiteral("Fijo=") + s.sTrue() + sep + QStringLiteral("PrecioAnterior_Ext=Precio_Ext, Exento=") +
          s.Logico(p_.zonaLibre) + QStringLiteral(" WHERE idItem = ") + s.Strg(item) + QStringLiteral(" AND idLista = ") +
          def + QStringLiteral(" AND idUnidad = ") + s.Strg(unidad) + QStringLiteral(" AND Inv = ") +
          s.Strg(p_.inventario) + QStringLiteral(" AND ItemCapaCodigo = ") + def,
      &filas);
  if (!ok) return fallo(QStringLiteral("No se pudo actualizar el precio del Item ") + item);
  if (filas == 1) return true;
  // Several rows for one price would each take the new figure without
  // anyone knowing which one sells: refused.
  if (filas > 1) {
    // Set directly instead of through fallo: the statement itself succeeded, so there is no driver
    // error that belongs to this reason.
    motivo_ = QStringLiteral("El Item ") + item + QStringLiteral(" tiene precios repetidos");
    return false;
  }
  // The item had no price for this list, unit, inventory and lot. The new row uses the same key as
  // the UPDATE, so a later posting will change it instead of adding another, and its previous
  // prices are 0.
  if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO Precios ( Inv, Precio, PrecioAnterior, idItem, idLista, FechaAjuste, "
                                      "idUsuario, Precio_Ext, PrecioAnterior_Ext, Exento, Fijo, idUnidad, "
                                      "ItemCapaCodigo ) VALUES (") +
                       s.Strg(p_.inventario) + sep + vPrecio + sep + QStringLiteral("0") + sep + s.Strg(item) + sep +
                       def + sep + fecha_ + sep + def + sep + vExt + sep + QStringLiteral("0") + sep +
                       s.Logico(p_.zonaLibre) + sep + s.sTrue() + sep + s.Strg(unidad) + sep + def +
                       QStringLiteral(" )")))
    return fallo(QStringLiteral("No se pudo registrar el precio del Item ") + item);
  return true;
}
