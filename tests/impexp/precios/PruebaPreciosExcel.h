#pragma once
// The shop the price-list posting tests start from, on each engine: the
// importer works on a station opened as the program opens one (under a
// daily login on MariaDB), the test looks at the tables on its own
// connection. Tax 12 % for class 0 and 8 % for class 1; the foreign
// currency USD at factor 2; department SER requires serials.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <initializer_list>
#include <set>
#include <vector>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "UnidadesDePrueba.h"
#include "clsDB.h"
#include "hojas/HojaCalculo.h"
#include "importar/EntornoPreciosExcel.h"
#include "importar/IVentanaImportar.h"
#include "IdentificadoresReales.h"

// The review window's caption as the posting left it.
class VentanaAnotada : public IVentanaImportar {
 public:
  QStringList textos;
  void MostrarProgreso(const QString& sufijo) override { textos << sufijo; }
};

// A workbook's first sheet as the reader hands it: headings in rows 1 to 4,
// one data row per list of cell texts (numbers typed as numbers).
inline HojaCalculo::Resultado hojaDe(const std::vector<QStringList>& filas) {
  HojaCalculo::Resultado r;
  r.ok = true;
  for (int i = 0; i < 4; ++i) r.filas.push_back({{HojaCalculo::Celda::Tipo::Texto, QStringLiteral("Título")}});
  for (const QStringList& f : filas) {
    QVector<HojaCalculo::Celda> celdas;
    for (const QString& t : f) {
      bool numero = false;
      t.toDouble(&numero);
      celdas.push_back({t.isEmpty() ? HojaCalculo::Celda::Tipo::Vacia
                                    : (numero ? HojaCalculo::Celda::Tipo::Numero : HojaCalculo::Celda::Tipo::Texto),
                        t});
    }
    r.filas.push_back(celdas);
  }
  return r;
}

class PruebaPreciosExcel : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("precios74"), conexion_, error))
        << error.toStdString();
    cdb_.Conexion(conexion_);
    cdb_.ErroresSinMostrar(true);
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento, RequerirSeriales) VALUES "
        "('SER', 'CON SERIALES', 'DEF', 2)");
    sql("UPDATE Monedas SET FactorConversion = 2 WHERE idMoneda = 'USD'");
  }
  void TearDown() override {
    cdb_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

 public:
  // The cases of a table reach these through the fixture.
  EntornoPreciosExcel entorno() {
    EntornoPreciosExcel e;
    e.Inventario = QStringLiteral("DEF");
    e.MonedaLocal = QStringLiteral("VES");
    e.Alicuota = [](qint32 clase, clsDB&) {
      return clase == 0 ? *TasaImpuesto::leerInvariante(u"0.12")
                        : clase == 1 ? *TasaImpuesto::leerInvariante(u"0.08") : TasaImpuesto();
    };
    e.TienePermiso = [this](qint32 p) { return !negados_.count(p); };
    e.PermisoCambio = [this](const QString& item, const Monto&, const Monto& nuevo, qint32 aumentar, qint32 reducir,
                             const QString&) {
      permisos_.push_back(item + QLatin1Char(' ') + QString::number(aumentar) + QLatin1Char('/') +
                          QString::number(reducir) + QLatin1Char(' ') + nuevo.toString());
      return permitir_;
    };
    e.Ajustes.Inventario = e.Ajustes.Compania = e.Ajustes.Sede = QStringLiteral("DEF");
    e.Ajustes.Usuario = reales::Usuario();
    e.Ajustes.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    return e;
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // An amount column in its shortest stored form; "-" when there is no row.
  QString monto(const QString& s) {
    const QVariant v = valor(s);
    if (!v.isValid()) return QStringLiteral("-");
    return Monto::desdeVariant(v).value_or(Monto()).toString();
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }

  // An item with its principal unit in inventory DEF, its cost there and its
  // price of list DEF (before tax).
  void existente(const QString& id, const char* costo, const char* precio, int clase = 0, bool exento = false,
                 const QString& unidad = QStringLiteral("DEF"), const char* precioExt = "0") {
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), unidad));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, ClaseI, Exento) VALUES ('%1', 'ITEM %1', %2, %3)")
            .arg(id)
            .arg(clase)
            .arg(exento ? 1 : 0));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('%1', '%2', "
                       "1, 1)")
            .arg(id, unidad));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', '%1', '%2', "
                       "%3)")
            .arg(id, unidad, QString::fromLatin1(costo)));
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Precio_Ext) "
                       "VALUES ('DEF', 'DEF', '%1', '%2', 'DEF', %3, %4)")
            .arg(id, unidad, QString::fromLatin1(precio), QString::fromLatin1(precioExt)));
  }
  QString precio(const QString& item, const char* unidad = "DEF", const char* campo = "Precio") {
    return monto(QStringLiteral("SELECT %3 FROM Precios WHERE Inv = 'DEF' AND idLista = 'DEF' AND idItem = '%1' AND "
                                "idUnidad = '%2' AND ItemCapaCodigo = 'DEF'")
                     .arg(item, QString::fromLatin1(unidad), QString::fromLatin1(campo)));
  }
  QString costo(const QString& item, const char* unidad = "DEF") {
    return monto(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = '%1' AND "
                                "idUnidad = '%2'")
                     .arg(item, QString::fromLatin1(unidad)));
  }
  // The rows of the tables a posting writes, in one comparable text.
  QString foto() {
    QString t;
    for (const char* consulta :
         {"SELECT idItem, Descripcion, idMarca, idDepartamento, ClaseI, Exento, RequiereSeriales FROM Items ORDER BY "
          "idItem",
          "SELECT idItem, idUnidad, EsPrincipal, Multiplicador FROM ItemsUnidades ORDER BY idItem, idUnidad",
          "SELECT Inv, idItem, idUnidad, CostoActual FROM ItemsUnidadesInv ORDER BY Inv, idItem, idUnidad",
          "SELECT idItem, idUnidad, ItemCapaCodigo, CostoActual FROM ItemsUnidadesInvCapas ORDER BY idItem, idUnidad",
          "SELECT idItem, idUnidad, Precio, PrecioAnterior, Precio_Ext, Exento FROM Precios ORDER BY idItem, idUnidad",
          "SELECT idItem, idDeposito, idUnidad, Cantidad FROM Cantidades ORDER BY idItem, idDeposito, idUnidad",
          "SELECT idMarca FROM Marcas ORDER BY idMarca", "SELECT idUnidad FROM Unidades ORDER BY idUnidad",
          "SELECT COUNT(*) FROM AjusteInventario", "SELECT COUNT(*) FROM MovimientoInventario_A"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta << q.lastError().text().toStdString();
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) {
          const QVariant v = q.value(i);
          const auto m = v.typeId() == QMetaType::QString ? std::nullopt : Monto::desdeVariant(v);
          t += (m ? m->toString() : v.toString()) + QLatin1Char('|');
        }
        t += QLatin1Char(' ');
      }
      t += QStringLiteral("; ");
    }
    return t;
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB cdb_;
  MensajesGuionados mensajes_;
  std::set<qint32> negados_;
  bool permitir_ = true;
  QStringList permisos_;
};
