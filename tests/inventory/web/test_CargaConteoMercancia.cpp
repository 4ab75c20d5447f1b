// Count files of a data collector turned into goods lines, on each engine:
// a good file gives one line per row, in file order, never joined, costed
// and taxed like a typed line; each kind of bad row refuses the whole file
// with the document's lines as they were; an exit of an item kept in lots
// takes the lot that holds it or the one the user chose.
#include <gtest/gtest.h>

#include "PruebaWebMercancia.h"
#include "ServiciosLecturaConteo.h"
#include "mercancia/CargaConteoMercancia.h"

namespace {

FilaConteo fila(const char* item, const char* deposito, const char* unidad, const char* cuenta) {
  return {QString::fromLatin1(item), QString::fromLatin1(deposito), QStringLiteral("Z1"), QString::fromLatin1(unidad),
          Mdb(cuenta)};
}

class LectorFalso : public ServiciosLecturaConteo {
 public:
  bool Disponible() const override { return true; }
  bool LeerArchivo(QWidget*, QList<FilaConteo>& f, QString& referencia, QString&) override {
    f = filas;
    referencia = QStringLiteral("archivo-1");
    return true;
  }
  void RegistrarAplicado(const QString& referencia) override { aplicados << referencia; }
  QList<FilaConteo> filas;
  QStringList aplicados;
};

class CargaConteo : public PruebaWebMercancia {
 protected:
  void SetUp() override {
    PruebaWebMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("OCULTO"), 0, false, true);
    item(QStringLiteral("SERIAL"), 0, true);
    item(QStringLiteral("KITSER"));
    sql(QStringLiteral("UPDATE Items SET RequiereSerialesCompuesto = 1 WHERE idItem = 'KITSER'"));
    for (const char* i : {"OCULTO", "SERIAL", "KITSER"}) unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
  }
  // A collection holding one line typed before the file is read.
  std::unique_ptr<clsRenglonESInventario> conUnaLinea(bool entrada) {
    auto c = coleccion(db_);
    DatosLineaMercancia d = linea("A", "9", "1", "0", entrada);
    bool condensar = false;
    c->Agregar(d, condensar);
    return c;
  }
  static QStringList lineas(const clsRenglonESInventario& c) {
    QStringList r;
    for (qint32 i = 1; i <= c.Renglones(); ++i) {
      const LineaMovimientoInventario& l = c.Linea(i);
      r << QStringList{l.idItem, l.idDeposito, l.idUnidad, l.Cant.toStringFijo(), l.CostoTotal.toStringFijo(),
                       l.ItemCapaCodigo, l.Entrada ? QStringLiteral("E") : QStringLiteral("S")}
               .join(QLatin1Char('/'));
    }
    return r;
  }
};

TEST_P(CargaConteo, UnArchivoBuenoDaUnaLineaPorRenglon) {
  auto c = conUnaLinea(true);
  CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  QString error;
  ASSERT_TRUE(carga.Aplicar(*c,
                            {fila("A", "PRINCIPAL", "UND", "4"), fila("SERIAL", "principal", "und", "1"),
                             fila("A", "PRINCIPAL", "UND", "2")},
                            error))
      << error.toStdString();
  // The line typed before is gone; two rows of A stay two lines; codes
  // take the spelling of the tables; A costs 2.5 in UND.
  EXPECT_EQ(lineas(*c), (QStringList{"A/PRINCIPAL/UND/4.0000/10.0000/DEF/E", "SERIAL/PRINCIPAL/UND/1.0000/0.0000/DEF/E",
                                     "A/PRINCIPAL/UND/2.0000/5.0000/DEF/E"}));
  EXPECT_TRUE(c->Linea(2).RequiereSeriales);
  EXPECT_EQ(c->Linea(1).Descripcion, QStringLiteral("ITEM A"));
  // Taxed as a typed line: 12 % of 10.
  EXPECT_EQ(c->Linea(1).Impuesto, Mdb("1.2"));
}

TEST_P(CargaConteo, CadaRenglonMaloRechazaTodoElArchivo) {
  struct Caso {
    const char* nombre;
    FilaConteo mala;
    const char* motivo;
  };
  const Caso casos[] = {
      {"artículo que no existe", fila("NOHAY", "PRINCIPAL", "UND", "1"), "que no existe"},
      {"artículo sin código", fila("", "PRINCIPAL", "UND", "1"), "no tiene código de artículo"},
      {"artículo oculto", fila("OCULTO", "PRINCIPAL", "UND", "1"), "que está oculto"},
      {"componentes con seriales", fila("KITSER", "PRINCIPAL", "UND", "1"), "cuyos componentes requieren seriales"},
      {"depósito que no existe", fila("A", "NOHAY", "UND", "1"), "que no existe en el inventario DEF"},
      {"depósito de otro inventario", fila("A", "TIENDA", "UND", "1"), "que no existe en el inventario DEF"},
      {"depósito no permitido al usuario", fila("A", "DEF", "UND", "1"), "no está disponible para entradas"},
      {"depósito vacío", fila("A", "", "UND", "1"), "no tiene depósito"},
      {"unidad que no existe", fila("A", "PRINCIPAL", "KG", "1"), "que no es del artículo A"},
      {"unidad de otro artículo", fila("A", "PRINCIPAL", "CJ", "1"), "que no es del artículo A"},
      {"unidad vacía", fila("A", "PRINCIPAL", "", "1"), "no tiene unidad"},
      {"cuenta cero", fila("A", "PRINCIPAL", "UND", "0"), "no es un número entero mayor que cero"},
      {"cuenta negativa", fila("A", "PRINCIPAL", "UND", "-2"), "no es un número entero mayor que cero"},
      {"cuenta con decimales", fila("A", "PRINCIPAL", "UND", "2.5"), "no es un número entero mayor que cero"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto c = conUnaLinea(true);
    const QStringList antes = lineas(*c);
    CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
    QString error;
    // The bad row is the second: the good first one is not applied either.
    EXPECT_FALSE(carga.Aplicar(*c, {fila("A", "PRINCIPAL", "UND", "1"), k.mala, fila("B", "PRINCIPAL", "UND", "1")},
                               error));
    EXPECT_TRUE(error.contains(QStringLiteral("renglón 2"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(k.motivo))) << error.toStdString();
    EXPECT_EQ(lineas(*c), antes);
  }
}

TEST_P(CargaConteo, UnArchivoVacioSeRechaza) {
  auto c = conUnaLinea(true);
  const QStringList antes = lineas(*c);
  CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  QString error;
  EXPECT_FALSE(carga.Aplicar(*c, {}, error));
  EXPECT_EQ(lineas(*c), antes);
}

TEST_P(CargaConteo, LaSalidaConservaLaCapaElegida) {
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("3"), QStringLiteral("L1"));
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("6"), QStringLiteral("L2"));
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("0"), QStringLiteral("L3"));
  struct Caso {
    const char* nombre;
    const char* elegida;
    bool aplica;
  };
  const Caso casos[] = {{"elige L2", "L2", true}, {"no elige", "", false}, {"elige una sin existencia", "L3", false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    auto c = conUnaLinea(false);
    CargaConteoMercancia carga(db_, false, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
    QStringList ofrecidas;
    carga.EstablecerElegirCapa([&](qint32, const QString&, const QString&, const QStringList& capas) {
      ofrecidas = capas;
      return QString::fromLatin1(k.elegida);
    });
    QString error;
    EXPECT_EQ(carga.Aplicar(*c, {fila("A", "PRINCIPAL", "UND", "1"), fila("B", "PRINCIPAL", "UND", "2")}, error),
              k.aplica)
        << error.toStdString();
    EXPECT_EQ(ofrecidas, (QStringList{"L1", "L2"}));
    if (k.aplica) {
      ASSERT_EQ(c->Renglones(), 2);
      EXPECT_EQ(c->Linea(2).ItemCapaCodigo, QStringLiteral("L2"));
      EXPECT_FALSE(c->Linea(2).Entrada);
      // The chosen lot is the one that leaves.
      DocumentoEntradaSalida d = c->DocumentoParaPosteo(encabezado());
      EXPECT_EQ(d.Renglones[1].ItemCapaCodigo, QStringLiteral("L2"));
    } else {
      EXPECT_EQ(c->Renglones(), 1);
      EXPECT_TRUE(error.contains(QStringLiteral("no tiene capa elegida"))) << error.toStdString();
    }
  }
  // A lot alone in the warehouse is taken without asking.
  sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem = 'B' AND ItemCapaCodigo = 'L1'"));
  auto c = coleccion(db_);
  CargaConteoMercancia carga(db_, false, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  bool pregunto = false;
  carga.EstablecerElegirCapa([&](qint32, const QString&, const QString&, const QStringList&) {
    pregunto = true;
    return QString();
  });
  QString error;
  ASSERT_TRUE(carga.Aplicar(*c, {fila("B", "PRINCIPAL", "UND", "2")}, error)) << error.toStdString();
  EXPECT_FALSE(pregunto);
  EXPECT_EQ(c->Linea(1).ItemCapaCodigo, QStringLiteral("L2"));
}

TEST_P(CargaConteo, ElLectorRegistraElArchivoSoloCuandoSeAplico) {
  LectorFalso lector;
  PrestarServicio<ServiciosLecturaConteo>(&lector);
  auto c = conUnaLinea(true);
  CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  lector.filas = {fila("A", "PRINCIPAL", "UND", "1"), fila("OCULTO", "PRINCIPAL", "UND", "1")};
  EXPECT_FALSE(carga.LeerYAplicar(*c, nullptr));
  EXPECT_TRUE(lector.aplicados.isEmpty());
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede aplicar archivo"));
  EXPECT_EQ(c->Renglones(), 1);
  lector.filas = {fila("A", "PRINCIPAL", "UND", "1"), fila("B", "PRINCIPAL", "UND", "3")};
  EXPECT_TRUE(carga.LeerYAplicar(*c, nullptr));
  EXPECT_EQ(lector.aplicados, QStringList{QStringLiteral("archivo-1")});
  EXPECT_EQ(mensajes_.ultima().texto, CargaConteoMercancia::MensajeFinalizado());
  EXPECT_EQ(c->Renglones(), 2);
  PrestarServicio<ServiciosLecturaConteo>(nullptr);
  // Without a reader nothing changes.
  EXPECT_FALSE(carga.LeerYAplicar(*c, nullptr));
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("no está disponible en esta instalación.")));
  EXPECT_EQ(c->Renglones(), 2);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CargaConteo);
