// Every row a goods posting writes to the ledger and to what hangs from it
// (pattern cells, components, tax rows, serials), on each engine: a mixed
// entry (a repeated article, a box, lots, sizes, a kit, serials, a line at
// cost 0 and a line going the other way) leaves each column of each row as
// written below, and a long entry, whose rows go many to a statement,
// hangs each cell, component, tax and serial row from its own line's row.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlField>

#include <algorithm>
#include <barrier>
#include <thread>

#include "EstacionEnHilo.h"
#include "PruebaPosteoMercancia.h"

namespace {

class FilasEscritasPosteo : public PruebaPosteoMercancia {
 protected:
  // A value as both engines can agree on it: numbers without trailing
  // zeros, dates in ISO form, null as "~".
  static QString canonico(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("~");
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(Qt::ISODate);
    if (v.metaType().id() == QMetaType::Double) return canonicoTexto(QString::number(v.toDouble(), 'f', 8));
    return canonicoTexto(v.toString());
  }
  static QString canonicoTexto(QString t) {
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    static const QRegularExpression fechaHora(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d[ T]\\d\\d:\\d\\d:\\d\\d"));
    if (numero.match(t).hasMatch()) {
      while (t.endsWith(QLatin1Char('0'))) t.chop(1);
      if (t.endsWith(QLatin1Char('.'))) t.chop(1);
      if (t == QStringLiteral("-0")) t = QStringLiteral("0");
      return t;
    }
    if (fechaHora.match(t).hasMatch()) {
      t.replace(QLatin1Char(' '), QLatin1Char('T'));
      return t.left(19);
    }
    return t;
  }

  // The ledger rows of the documents in the order they were written,
  // each row's id given as its place (1, 2, ...).
  QHash<qint64, int> lugares() {
    QHash<qint64, int> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A ORDER BY "
                                      "idMovimientoInventario")));
    while (q.next()) r.insert(q.value(0).toLongLong(), static_cast<int>(r.size()) + 1);
    return r;
  }

  // Each column of each row of the table, columns by name, one line a row;
  // the ledger id a row hangs from as its place, its own id left out.
  QStringList filas(const char* tabla, const char* propio, const char* orden) {
    const QHash<qint64, int> lugar = lugares();
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QString::fromLatin1(tabla),
                                                                           QString::fromLatin1(orden))))
        << tabla;
    while (q.next()) {
      const QSqlRecord rec = q.record();
      QStringList campos;
      for (int i = 0; i < rec.count(); ++i) {
        const QString n = rec.fieldName(i);
        if (n.compare(QString::fromLatin1(propio), Qt::CaseInsensitive) == 0) continue;
        // The row stamp is the engine's own.
        if (n.compare(QStringLiteral("RWVS"), Qt::CaseInsensitive) == 0) continue;
        QString valor = canonico(q.value(i));
        if (n.compare(QStringLiteral("idMovimientoInventario"), Qt::CaseInsensitive) == 0 ||
            n.compare(QStringLiteral("idCiclo"), Qt::CaseInsensitive) == 0)
          if (!q.value(i).isNull()) valor = QStringLiteral("#%1").arg(lugar.value(q.value(i).toLongLong()));
        campos << n + QLatin1Char('=') + valor;
      }
      std::sort(campos.begin(), campos.end(),
                [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
      r << campos.join(QLatin1Char(' '));
    }
    return r;
  }
  QStringList todo() {
    QStringList r;
    r << QStringLiteral("-- ledger") << filas("MovimientoInventario_A", "", "idMovimientoInventario");
    r << QStringLiteral("-- cells")
      << filas("MovimientoInventario_Patrones_A", "", "idMovimientoInventario, TipoCantidad");
    r << QStringLiteral("-- components")
      << filas("MovimientoInventario_CompuestoDetalle_A", "", "idMovimientoInventario, idItem, idUnidad");
    r << QStringLiteral("-- taxes")
      << filas("MovimientoInventario_Impuestos_A", "idMovimientoInventario_Impuesto", "idMovimientoInventario_Impuesto");
    r << QStringLiteral("-- serials") << filas("MovimientoInventario_Seriales_A", "", "idMovimientoInventario, Serial");
    return r;
  }
};

// What the mixed entry writes, column by column.
const char* const kMixto[] = {
#include "FilasEscritasPosteo.inc"
};

TEST_P(FilasEscritasPosteo, UnDocumentoMixtoDejaCadaColumnaDeCadaFila) {
  DatosLineaMercancia caja = linea("A", "1", "100", true);
  caja.Unidad = QStringLiteral("CJ");
  auto col = coleccion({linea("A", "3", "10", true, "1"), tallas("2", true, {1, 0, 1}), linea("KIT", "1", "7", true),
                        linea("LOTE", "4", "3", true, "0", "L1"), linea("S", "2", "5", true),
                        linea("A", "2", "11", true), linea("LOTE", "1", "3.5", true, "0", "L2"), caja,
                        linea("PIEZA", "1", "0", true), tallas("1", true, {0, 1, 0}), linea("T", "1", "4", false)});
  col->RegistrarCargosImpuesto(Mp("5"), Mp("2"));
  DocumentoEntradaSalida d =
      PosteoLineasMercancia::Documento(*col, encabezado(true), Monto(), {{}, {}, {}, {}, {"S-1", "S-2"}});
  d.Renglones[4].RequiereSeriales = true;
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();
  const QStringList hay = todo();
  QStringList esperado;
  for (const char* f : kMixto) esperado << QString::fromUtf8(f);
  for (qsizetype i = 0; i < std::max(hay.size(), esperado.size()); ++i)
    EXPECT_EQ(i < hay.size() ? hay[i].toStdString() : std::string("(none)"),
              i < esperado.size() ? esperado[i].toStdString() : std::string("(none)"))
        << "row " << i;
}

TEST_P(FilasEscritasPosteo, UnDocumentoLargoCuelgaCadaFilaDeSuRenglon) {
  // 150 lines, more than two statements' worth: plain articles, sizes,
  // kits and serials in turn, each at its own cost so none joins another.
  auto col = std::make_unique<clsRenglonESInventario>(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
  QList<QStringList> seriales;
  constexpr int kLineas = 150;
  for (int k = 0; k < kLineas; ++k) {
    const QByteArray costo = QByteArray::number(k + 1) + ".25";
    DatosLineaMercancia l;
    QStringList s;
    switch (k % 4) {
      case 0: l = linea("A", "2", costo.constData(), true); break;
      case 1: l = tallas("3", true, {k % 3 == 0 ? 3 : 1, k % 3 == 1 ? 2 : 1, k % 3 == 2 ? 1 : 0}); break;
      case 2: l = linea("KIT", "1", costo.constData(), true); break;
      default:
        l = linea("S", "1", costo.constData(), true);
        s << QStringLiteral("N-%1").arg(k);
    }
    if (k % 4 == 1) l.PrecioUnitario = Mp(costo.constData());
    bool condensar = false;
    ASSERT_GT(col->Agregar(l, condensar), 0);
    seriales << s;
  }
  DocumentoEntradaSalida d = PosteoLineasMercancia::Documento(*col, encabezado(true), Monto(), seriales);
  for (RenglonEntradaSalida& r : d.Renglones) r.RequiereSeriales = !r.Seriales.isEmpty();
  ASSERT_EQ(d.Renglones.size(), kLineas);
  QString error;
  ASSERT_TRUE(postear(d, error)) << error.toStdString();

  // What each line carries, as the document has it...
  QStringList esperado;
  for (int k = 0; k < kLineas; ++k) {
    const RenglonEntradaSalida& r = d.Renglones[k];
    QString t = QStringLiteral("#%1 %2 %3 %4").arg(k + 1).arg(r.idItem, r.Cantidad.toString(), r.Total.toString());
    if (!r.idPatron.isEmpty())
      t += QStringLiteral(" cells %1 %2 %3").arg(r.Celdas[0]).arg(r.Celdas[1]).arg(r.Celdas[2]);
    // A kit takes its composition from the item master.
    if (r.idItem == QStringLiteral("KIT")) t += QStringLiteral(" part A 2 part PIEZA 1");
    for (const RenglonEntradaSalida::ImpuestoRenglon& i : r.Impuestos)
      t += QStringLiteral(" tax %1 %2 %3").arg(i.idImpuesto, i.BaseImponible.toString(), i.Impuesto.toString());
    for (const QString& s : r.Seriales) t += QStringLiteral(" serial ") + s;
    esperado << t;
  }
  // ... and what hangs from each line's row in the database.
  const QHash<qint64, int> lugar = lugares();
  ASSERT_EQ(lugar.size(), kLineas);
  QList<QString> hay(kLineas);
  const auto leer = [&](const QString& consulta, const std::function<QString(const QSqlQuery&)>& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(consulta)) << consulta.toStdString();
    while (q.next()) {
      const int k = lugar.value(q.value(0).toLongLong());
      ASSERT_GT(k, 0) << consulta.toStdString();
      hay[k - 1] += texto(q);
    }
  };
  const auto m = [](const QVariant& v) { return Monto::desdeVariant(v).value_or(Monto()).toString(); };
  leer(QStringLiteral("SELECT idMovimientoInventario, idItem, Cant, PrecioTotalNeto FROM MovimientoInventario_A"),
       [&](const QSqlQuery& q) {
         return QStringLiteral("#%1 %2 %3 %4")
             .arg(lugar.value(q.value(0).toLongLong()))
             .arg(q.value(1).toString(), m(q.value(2)), m(q.value(3)));
       });
  leer(QStringLiteral("SELECT idMovimientoInventario, C01, C02, C03 FROM MovimientoInventario_Patrones_A"),
       [](const QSqlQuery& q) {
         return QStringLiteral(" cells %1 %2 %3").arg(q.value(1).toInt()).arg(q.value(2).toInt()).arg(q.value(3).toInt());
       });
  leer(QStringLiteral("SELECT idMovimientoInventario, idItem, Cant FROM MovimientoInventario_CompuestoDetalle_A ORDER "
                      "BY idMovimientoInventario, idItem"),
       [&](const QSqlQuery& q) { return QStringLiteral(" part %1 %2").arg(q.value(1).toString(), m(q.value(2))); });
  leer(QStringLiteral("SELECT idMovimientoInventario, idImpuesto, BaseImponible, Impuesto FROM "
                      "MovimientoInventario_Impuestos_A ORDER BY idMovimientoInventario_Impuesto"),
       [&](const QSqlQuery& q) {
         return QStringLiteral(" tax %1 %2 %3").arg(q.value(1).toString(), m(q.value(2)), m(q.value(3)));
       });
  leer(QStringLiteral("SELECT idMovimientoInventario, Serial FROM MovimientoInventario_Seriales_A ORDER BY Serial"),
       [](const QSqlQuery& q) { return QStringLiteral(" serial ") + q.value(1).toString(); });
  for (int k = 0; k < kLineas; ++k) EXPECT_EQ(hay[k].toStdString(), esperado[k].toStdString());
}

TEST_P(FilasEscritasPosteo, DosEstacionesALaVezCuelganCadaFilaDeSuDocumento) {
  // Two long entries over items of their own, posted at once: each
  // document's rows, numbered as the server hands them out between the
  // two, carry its own lines in order, and its tax rows hang from them.
  constexpr int kLineas = 100;
  for (const char* prefijo : {"X", "Y"})
    for (int k = 0; k < kLineas; ++k) {
      const QString id = QString::fromLatin1(prefijo) + QString::number(k);
      item(id);
      unidad(id, QStringLiteral("UND"), true);
      if (HasFatalFailure()) return;
    }
  const auto documento = [&](const char* prefijo) {
    auto col = std::make_unique<clsRenglonESInventario>(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
    for (int k = 0; k < kLineas; ++k) {
      const QByteArray id = QByteArray(prefijo) + QByteArray::number(k);
      const QByteArray costo = QByteArray::number(k + 1);
      DatosLineaMercancia l = linea(id.constData(), "1", costo.constData(), true);
      bool condensar = false;
      EXPECT_GT(col->Agregar(l, condensar), 0);
    }
    return PosteoLineasMercancia::Documento(*col, encabezado(true), Monto());
  };
  std::barrier salida(2);
  bool ok[2] = {false, false};
  QString error[2];
  qint32 ids[2] = {0, 0};
  const auto estacion = [&](int k) {
    EnConexionPropia(base(), [&](clsDB& db) {
      DocumentoEntradaSalida d = documento(k == 0 ? "X" : "Y");
      salida.arrive_and_wait();
      ok[k] = postearEn(db, d, error[k]);
      ids[k] = d.idDocumento;
    });
  };
  std::thread otra(estacion, 1);
  estacion(0);
  otra.join();
  ASSERT_TRUE(ok[0] && ok[1]) << error[0].toStdString() << " / " << error[1].toStdString();
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const QString prefijo = QString::fromLatin1(k == 0 ? "X" : "Y");
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT M.idItem, M.PrecioTotalNeto, X.BaseImponible FROM MovimientoInventario_A M "
                                      "LEFT JOIN MovimientoInventario_Impuestos_A X ON X.idMovimientoInventario = "
                                      "M.idMovimientoInventario WHERE M.Tipo = 0 AND M.idIngreso = %1 ORDER BY "
                                      "M.idMovimientoInventario")
                           .arg(ids[k])));
    int n = 0;
    while (q.next()) {
      EXPECT_EQ(q.value(0).toString(), prefijo + QString::number(n));
      EXPECT_EQ(Monto::desdeVariant(q.value(1)).value_or(Monto()), Monto(n + 1));
      EXPECT_EQ(Monto::desdeVariant(q.value(2)).value_or(Monto()), Monto(n + 1));
      ++n;
    }
    EXPECT_EQ(n, kLineas);
  }
}

VELMORA_EN_CADA_MOTOR(FilasEscritasPosteo);

}  // namespace
