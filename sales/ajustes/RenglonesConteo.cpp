#include "ajustes/RenglonesConteo.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "patrones/Patrones.h"
#include "stock/ContextoAjusteSistema.h"

namespace {
const QString kCapaPredeterminada = QStringLiteral("DEF");
QString capa(const RenglonConteo& r) { return r.ItemCapaCodigo.isEmpty() ? kCapaPredeterminada : r.ItemCapaCodigo; }
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
QString error(const clsDB& db, const QString& que) { return que + QStringLiteral(": ") + db.UltimoError().text(); }
}  // namespace

bool RenglonesConteo::TotalCantidades(Monto& fisica, Monto& inventario, Monto& cFisica, Monto& cInventario) const {
  return totales(false, fisica, inventario, cFisica, cInventario);
}

bool RenglonesConteo::TotalCantidadesPosteo(Monto& fisica, Monto& inventario, Monto& cFisica,
                                            Monto& cInventario) const {
  return totales(reemplazadas_.size() == renglones_.size(), fisica, inventario, cFisica, cInventario);
}

bool RenglonesConteo::totales(bool reemplazadas, Monto& fisica, Monto& inventario, Monto& cFisica,
                              Monto& cInventario) const {
  Monto f, i, cf, ci;
  for (size_t n = 0; n < renglones_.size(); ++n) {
    const RenglonConteo& r = renglones_[n];
    const Monto libros = reemplazadas ? reemplazadas_[n] : r.CantidadInventario;
    const auto costoF = r.CostoUnitario.multiplicar(r.CantidadFisica);
    const auto costoI = r.CostoUnitario.multiplicar(libros);
    if (!costoF || !costoI) return false;
    const auto nf = f.sumar(r.CantidadFisica), ni = i.sumar(libros), ncf = cf.sumar(*costoF),
               nci = ci.sumar(*costoI);
    if (!nf || !ni || !ncf || !nci) return false;
    f = *nf, i = *ni, cf = *ncf, ci = *nci;
  }
  fisica = f, inventario = i, cFisica = cf, cInventario = ci;
  return true;
}

QString RenglonesConteo::AvisoExistencia(const RenglonConteo& r, const QString& descripcion, bool noSimple) {
  QString t = QStringLiteral("Error al intentar actualizar la cantidad del artículo: \r\rArtículo: ") + r.idItem +
              QStringLiteral("\rDescripción: ") + descripcion + QStringLiteral("\rDepósito: ") + r.idDeposito;
  if (noSimple)
    t += QStringLiteral("\r\n\r\nVerifique que el Item ") + r.idItem +
         QStringLiteral(" no sea un artículo compuesto o servicio");
  return t;
}

bool RenglonesConteo::EstablecerAjuste(clsDB& db, const ContextoAjusteSistema& contexto, QString& motivo,
                                       const QDateTime& fecha) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  std::vector<size_t> orden(renglones_.size());
  std::iota(orden.begin(), orden.end(), size_t{0});
  auto clave = [&](size_t n) {
    const RenglonConteo& r = renglones_[n];
    return std::make_tuple(r.idDeposito, r.idItem, r.idUnidad, capa(r));
  };
  std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return clave(a) < clave(b); });
  std::vector<Monto> reemplazadas(renglones_.size());
  std::vector<QString> unidades(renglones_.size());
  const QString sqlAjuste = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, idUsuario = ?, FechaAjuste = ?, "
                                           "CantidadAnterior = Cantidad, Cantidad = ?") +
                            Patrones::SQLActualizarCeldasLigadas(QStringLiteral("="), true) +
                            QStringLiteral(" WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND idUnidad = ? "
                                           "AND ItemCapaCodigo = ?");
  // Prepared once for all the lines.
  auto ajustar = db.Preparar(sqlAjuste, false);
  auto leerAnterior = db.Preparar(QStringLiteral("SELECT CantidadAnterior FROM Cantidades WHERE Inv = ? AND "
                                                 "idDeposito = ? AND idItem = ? AND idUnidad = ? AND "
                                                 "ItemCapaCodigo = ?"),
                                  false);
  if (!ajustar || !leerAnterior) {
    motivo = error(db, QStringLiteral("No se pudo preparar el ajuste de la existencia"));
    return false;
  }
  // The kind and description of every item of the document, read by
  // blocks rather than line by line. MariaDB compares codes without regard
  // to case, SQLite exactly: the lookup does as the engine does.
  const bool sinMayusculas = db.SintaxisSQL() == esSQL_MySQL;
  auto claveItem = [&](const QString& c) { return sinMayusculas ? c.toCaseFolded() : c; };
  struct DatosItem {
    qint32 tipo = 0;
    QString descripcion;
  };
  QHash<QString, DatosItem> items;
  {
    QStringList codigos;
    QSet<QString> vistos;
    for (const RenglonConteo& r : renglones_)
      if (!vistos.contains(r.idItem)) vistos.insert(r.idItem), codigos << r.idItem;
    constexpr qsizetype kBloque = 200;
    for (qsizetype desde = 0; desde < codigos.size(); desde += kBloque) {
      const QStringList bloque = codigos.mid(desde, kBloque);
      QStringList marcas;
      QVariantList valores;
      for (const QString& c : bloque) marcas << QStringLiteral("?"), valores << s.ValorStrg(c, false);
      clsRecordset rs;
      if (!db.AbrirRsParam(rs,
                           QStringLiteral("SELECT idItem, TipoItem, Descripcion FROM Items WHERE idItem IN (") +
                               marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                           valores, {.avisarError = false})) {
        motivo = error(db, QStringLiteral("No se pudieron leer los artículos del ajuste"));
        return false;
      }
      for (; !rs.Eof(); rs.MoveNext())
        items.insert(claveItem(rs.Texto(QStringLiteral("idItem"))),
                     {rs.Valor(QStringLiteral("TipoItem")).toInt(), rs.Texto(QStringLiteral("Descripcion"))});
    }
  }
  for (size_t n : orden) {
    const RenglonConteo& r = renglones_[n];
    auto fallar = [&](const QString& porQue) {
      ErrorRenglonCantidad = static_cast<qint32>(n) + 1;
      motivo = porQue;
      return false;
    };
    // Only a simple item has a stock row of its own to set.
    const auto hallado = items.constFind(claveItem(r.idItem));
    if (hallado == items.constEnd()) return fallar(AvisoExistencia(r, r.Descripcion, false));
    const QString descripcion = r.Descripcion.isEmpty() ? hallado->descripcion : r.Descripcion;
    if (hallado->tipo != 0) return fallar(AvisoExistencia(r, descripcion, true));
    QString unidad = r.idUnidad;
    if (unidad.trimmed().isEmpty()) {
      clsRecordset principal;
      if (!db.AbrirRsParam(principal,
                           QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = ") +
                               s.sTrue(),
                           {s.ValorStrg(r.idItem, false)}, {.avisarError = false}))
        return fallar(error(db, QStringLiteral("No se pudo leer la unidad de ") + r.idItem));
      if (principal.Eof()) return fallar(AvisoExistencia(r, descripcion, false));
      unidad = principal.Texto(QStringLiteral("idUnidad"));
    }
    const QVariantList llave{s.ValorStrg(contexto.Inventario, false), s.ValorStrg(r.idDeposito, false),
                             s.ValorStrg(r.idItem, false), s.ValorStrg(unidad, false),
                             s.ValorStrg(capa(r), false)};
    QVariantList valores{s.ValorStrg(contexto.Usuario), fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType::fromType<QDateTime>()),
                         monto(r.CantidadFisica)};
    Patrones::AgregarValoresCeldas(r.PatronActual, false, valores);
    valores += llave;
    // The update takes the row's lock first; what it replaced is read after
    // it, under that lock, so no other station's move slips in between. A
    // row never stored held nothing: it is created empty and then set. When
    // another station created it meanwhile, the insert is refused and the
    // row, now there, is set as any other.
    qint32 filas = 0;
    QString fallaAlta;
    for (int intento = 0; intento < 2; ++intento) {
      if (!ajustar->Ejecutar(valores, &filas))
        return fallar(error(db, AvisoExistencia(r, descripcion, false)));
      if (filas != 0 || intento > 0) break;
      QVariantList fila = llave;
      fila << monto(Monto(0));
      qint32 altas = 0;
      if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                              "ItemCapaCodigo, Cantidad) VALUES (?, ?, ?, ?, ?, ?)"),
                               &altas, fila, {.avisarError = false}) ||
          altas != 1)
        fallaAlta = error(db, AvisoExistencia(r, descripcion, false));
    }
    if (filas != 1 && !fallaAlta.isEmpty()) return fallar(fallaAlta);
    if (filas != 1) return fallar(AvisoExistencia(r, descripcion, false));
    std::optional<Monto> anterior;
    if (!leerAnterior->Recorrer(llave, [&](const QSqlQuery& q) { anterior = Monto::desdeVariant(q.value(0)); }) ||
        !anterior)
      return fallar(error(db, QStringLiteral("No se pudo leer la existencia de ") + r.idItem));
    reemplazadas[n] = *anterior;
    unidades[n] = unidad;
    if (!r.PatronActual.idPatron.isEmpty() &&
        !Patrones::DescripcionCeldasExistencia(contexto.Inventario, capa(r), r.idItem, r.idDeposito, db))
      return fallar(error(db, QStringLiteral("No se pudo describir las celdas de ") + r.idItem));
  }
  for (size_t n = 0; n < renglones_.size(); ++n) renglones_[n].idUnidad = unidades[n];
  reemplazadas_ = std::move(reemplazadas);
  return true;
}

bool RenglonesConteo::AgregarRenglones(clsDB& db, Clase clase, qint32 idDocumento, const QDateTime& fecha,
                                       const ContextoAjusteSistema& contexto, QString& motivo) const {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool ajuste = clase == Clase::Ajuste;
  if (ajuste && reemplazadas_.size() != renglones_.size()) {
    motivo = QStringLiteral("La existencia del ajuste no fue establecida");
    return false;
  }
  const QString p = QStringLiteral("?");
  const QString sql = s.SentenciaInsertar(QStringLiteral("MovimientoInventario_A"),
                                          {{QStringLiteral("idCompania"), p},
                                           {QStringLiteral("idSedeCompania"), p},
                                           {QStringLiteral("Inv"), p},
                                           {QStringLiteral("Tipo"), p},
                                           {ajuste ? QStringLiteral("idAjuste") : QStringLiteral("idChequeo"), p},
                                           {QStringLiteral("Fecha"), p},
                                           {QStringLiteral("idItem"), p},
                                           {QStringLiteral("idDeposito"), p},
                                           {QStringLiteral("idUnidad"), p},
                                           {QStringLiteral("ItemCapaCodigo"), p},
                                           {QStringLiteral("Cant"), p},
                                           {QStringLiteral("CantAnterior"), p},
                                           {QStringLiteral("DiferenciaAjuste"), p},
                                           {QStringLiteral("CostoUnitario"), p},
                                           {QStringLiteral("CostoTotalNeto"), p},
                                           {QStringLiteral("TieneSaldoExistencia"), s.Logico(ajuste)},
                                           {QStringLiteral("SaldoExistencia"), p},
                                           {QStringLiteral("Valido"), s.sTrue()}});
  auto sentencia = db.Preparar(sql, false);
  for (size_t n = 0; n < renglones_.size(); ++n) {
    const RenglonConteo& r = renglones_[n];
    const Monto anterior = ajuste ? reemplazadas_[n] : r.CantidadInventario;
    const auto diferencia = r.CantidadFisica.restar(anterior);
    // An adjustment's cost is that of what it changed; a check's, that of
    // what was found.
    const auto total = ajuste ? (diferencia ? r.CostoUnitario.multiplicar(*diferencia) : std::nullopt)
                              : r.CostoUnitario.multiplicar(r.CantidadFisica);
    if (!diferencia || !total) {
      motivo = QStringLiteral("La cantidad del renglón de ") + r.idItem + QStringLiteral(" está fuera de rango");
      return false;
    }
    qint32 filas = 0;
    if (!sentencia ||
        !sentencia->Ejecutar({s.ValorStrg(contexto.Compania), s.ValorStrg(contexto.Sede),
                              s.ValorStrg(contexto.Inventario, false), ajuste ? kTipoAjuste : kTipoChequeo,
                              idDocumento, fecha, s.ValorStrg(r.idItem, false), s.ValorStrg(r.idDeposito),
                              s.ValorStrg(r.idUnidad, false), s.ValorStrg(capa(r), false), monto(r.CantidadFisica),
                              monto(anterior), monto(*diferencia), monto(r.CostoUnitario), monto(*total),
                              ajuste ? monto(r.CantidadFisica) : QVariant(QMetaType::fromType<qint32>())},
                             &filas) ||
        filas != 1) {
      ErrorRenglonCantidad = static_cast<qint32>(n) + 1;
      motivo = error(db, QStringLiteral("No se pudo guardar el movimiento de ") + r.idItem);
      return false;
    }
    if (!ajuste || r.PatronActual.idPatron.isEmpty()) continue;
    // The counted cells (their text naming the cells that changed), the
    // book cells and the differences, each in its own row.
    const qint64 id = db.UltimoIdInsertado();
    Patrones patrones(db);
    const DatosPatron sinReferencia;
    const bool guardado =
        id > 0 && id <= INT32_MAX &&
        patrones.GuardarPatronMovimiento(static_cast<qint32>(id), r.PatronActual, r.PatronDiferencia, 1, true, db) !=
            Patrones::GuardadoCeldas::Fallo &&
        patrones.GuardarPatronMovimiento(static_cast<qint32>(id), r.PatronAnterior, sinReferencia, 2, false, db) !=
            Patrones::GuardadoCeldas::Fallo &&
        patrones.GuardarPatronMovimiento(static_cast<qint32>(id), r.PatronDiferencia, sinReferencia, 3, false, db) !=
            Patrones::GuardadoCeldas::Fallo;
    if (!guardado) {
      ErrorRenglonCantidad = static_cast<qint32>(n) + 1;
      motivo = error(db, QStringLiteral("No se pudieron guardar las celdas del movimiento de ") + r.idItem);
      return false;
    }
  }
  return true;
}
