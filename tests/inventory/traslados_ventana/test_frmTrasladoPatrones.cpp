// Items with a size pattern in the transfer window, on each engine: the
// cells dialog opens when the line is stored and its sum is the line's
// quantity; each cell, with the document's other lines of the same stock
// row, is checked exactly against the source's cell; a cancel adds
// nothing; editing a line reopens its cells; the posting moves the cells
// of source and target and the transfer reads them back.
#include "PruebaVentanaTraslado.h"

#include <QApplication>
#include <QLabel>

#include <initializer_list>
#include <limits>

#include "AyudaModal.h"
#include "patrones/ui/frmDesglosarPatrones.h"
#include "traslados/CeldasTraslado.h"

namespace {

DatosPatron::Celdas Celdas(std::initializer_list<qint32> v) {
  DatosPatron::Celdas c{};
  size_t i = 0;
  for (qint32 x : v) c[i++] = x;
  return c;
}

// Item P of pattern TALLAS (S, M, L): DEF holds 6 (S 1, M 3, L 2), TIENDA 1
// (M 1).
class TrasladoPatrones : public PruebaVentanaTraslado {
 protected:
  void SetUp() override {
    PruebaVentanaTraslado::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Descripcion, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 'Tallas de ropa', 3, 'S', 'M', 'L')"));
    item(QStringLiteral("P"));
    unidad(QStringLiteral("P"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'P'"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("P"), QStringLiteral("UND"),
               QStringLiteral("6"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("P"), QStringLiteral("UND"),
               QStringLiteral("1"));
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1, C01 = 1, C02 = 3, C03 = 2 WHERE idItem = 'P' "
                       "AND idDeposito = 'DEF'"));
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1, C02 = 1 WHERE idItem = 'P' AND idDeposito = "
                       "'TIENDA'"));
  }

  // Types the three cells into the dialog and accepts it (or cancels).
  static std::unique_ptr<BuscadorModal> guion(DatosPatron::Celdas celdas, bool aceptar = true,
                                              DatosPatron::Celdas* vistas = nullptr) {
    return alAbrir<frmDesglosarPatrones>([celdas, aceptar, vistas](frmDesglosarPatrones* f) {
      if (vistas)
        for (int n = 1; n <= 3; ++n) (*vistas)[size_t(n - 1)] = f->txtCantidad(n)->text().toInt();
      if (!aceptar) {
        f->bCancelar()->click();
        return;
      }
      for (int n = 1; n <= 3; ++n) {
        QLineEdit* l = f->txtCantidad(n);
        l->setFocus();
        l->selectAll();
        QTest::keyClicks(l, QString::number(celdas[size_t(n - 1)]));
        QTest::keyClick(l, Qt::Key_Return);
      }
      f->bAceptar()->click();
    });
  }
  // A line of P by keys from DEF to TIENDA with the given cells.
  void renglonP(frmTraslado& f, DatosPatron::Celdas celdas, bool aceptar = true) {
    auto g = guion(celdas, aceptar);
    renglon(f, QStringLiteral("P"), QStringLiteral("1"));
  }
  QList<qint32> celdasDe(const char* deposito) {
    QList<qint32> c;
    for (int n = 1; n <= DatosPatron::kCeldas; ++n)
      c << valor(QStringLiteral("SELECT %1 FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%2' AND idItem = 'P'")
                     .arg(Patrones::ColumnaCelda(n), QString::fromLatin1(deposito)))
               .toInt();
    return c;
  }
  static QList<qint32> lista(std::initializer_list<qint32> v) {
    QList<qint32> c(v);
    while (c.size() < DatosPatron::kCeldas) c << 0;
    return c;
  }
};

TEST_P(TrasladoPatrones, UnaLineaConCeldasSePosteaYSeReleee) {
  auto f = abrir();
  comenzar(*f);
  renglonP(*f, Celdas({1, 2, 0}));
  ASSERT_EQ(f->Lineas().size(), 1u);
  const LineaTraslado& l = f->Lineas()[0];
  // The quantity typed (1) only opens the dialog: the cells' sum is the
  // line's quantity.
  EXPECT_EQ(l.Cant, Monto(3));
  EXPECT_EQ(l.Patron.idPatron, QStringLiteral("TALLAS"));
  EXPECT_EQ(l.Patron.C, Celdas({1, 2, 0}));
  EXPECT_EQ(l.Patron.Cantidad, 3);
  EXPECT_TRUE(f->rpTraslado()->topLevelItem(0)->toolTip(1).contains(QStringLiteral("M: 2")));

  avisos_->responder(vb::OK);
  f->bValidar()->click();
  ASSERT_TRUE(avisos_->hubo(frmTraslado::TextoExito()));
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
  EXPECT_EQ(stock("DEF", "P"), QStringLiteral("3"));
  EXPECT_EQ(stock("TIENDA", "P"), QStringLiteral("4"));
  EXPECT_EQ(celdasDe("DEF"), lista({0, 1, 2}));
  EXPECT_EQ(celdasDe("TIENDA"), lista({1, 3, 0}));
  EXPECT_EQ(valor(QStringLiteral("SELECT CantidadAnterior FROM Cantidades WHERE idDeposito = 'DEF' AND idItem = "
                                 "'P'"))
                .toInt(),
            6);
  // The ledger row keeps the cells it moved.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_Patrones_A WHERE TipoCantidad = 1 AND idPatron = 'TALLAS' "
                                   "AND C01 = 1 AND C02 = 2 AND C03 = 0")),
            1);
  // The posted transfer on screen carries them and shows them.
  ASSERT_EQ(f->Lineas().size(), 1u);
  EXPECT_EQ(f->Lineas()[0].Patron.C, Celdas({1, 2, 0}));
  f->rpTraslado()->setCurrentItem(f->rpTraslado()->topLevelItem(0));
  EXPECT_TRUE(f->lblDesglose()->isVisible());
  EXPECT_TRUE(f->lblDesglose()->text().contains(QStringLiteral("S: 1")));
  EXPECT_TRUE(f->lblDesglose()->text().contains(QStringLiteral("M: 2")));
  // Opened again from the list, the same.
  const qint32 id = f->NumeroTraslado();
  auto g = abrir();
  ASSERT_TRUE(g->AbrirTraslado(true, id));
  ASSERT_EQ(g->Lineas().size(), 1u);
  EXPECT_EQ(g->Lineas()[0].Patron.C, Celdas({1, 2, 0}));
  EXPECT_EQ(g->Lineas()[0].Cant, Monto(3));
}

// A target without a stock row of the item gets one holding the cells.
TEST_P(TrasladoPatrones, UnDestinoSinFilaRecibeLasCeldas) {
  sql(QStringLiteral("DELETE FROM Cantidades WHERE idItem = 'P' AND idDeposito = 'TIENDA'"));
  auto f = abrir();
  comenzar(*f);
  renglonP(*f, Celdas({0, 3, 2}));
  ASSERT_EQ(f->Lineas().size(), 1u);
  avisos_->responder(vb::OK);
  f->bValidar()->click();
  ASSERT_TRUE(avisos_->hubo(frmTraslado::TextoExito()));
  EXPECT_EQ(stock("DEF", "P"), QStringLiteral("1"));
  EXPECT_EQ(stock("TIENDA", "P"), QStringLiteral("5"));
  EXPECT_EQ(celdasDe("DEF"), lista({1, 0, 0}));
  EXPECT_EQ(celdasDe("TIENDA"), lista({0, 3, 2}));
}

TEST_P(TrasladoPatrones, CadaCeldaSeComparaExactaYSumadaConLasOtrasLineas) {
  const struct {
    const char* caso;
    std::vector<DatosPatron::Celdas> antes;  // lines already in the document
    DatosPatron::Celdas celdas;
    bool pasa;
  } casos[] = {
      {"igual a la celda", {}, Celdas({1, 3, 2}), true},
      {"una pieza de más en M", {}, Celdas({0, 4, 0}), false},
      {"S por encima", {}, Celdas({2, 0, 0}), false},
      {"sumada con la línea anterior", {Celdas({0, 2, 0})}, Celdas({0, 2, 0}), false},
      {"sumada justa", {Celdas({0, 2, 0})}, Celdas({0, 1, 2}), true},
      {"dos líneas antes", {Celdas({1, 0, 0}), Celdas({0, 0, 1})}, Celdas({0, 0, 2}), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = abrir();
    comenzar(*f);
    for (const DatosPatron::Celdas& a : c.antes) renglonP(*f, a);
    ASSERT_EQ(f->Lineas().size(), c.antes.size());
    avisos_->limpiar();
    renglonP(*f, c.celdas);
    EXPECT_EQ(f->Lineas().size(), c.antes.size() + (c.pasa ? 1 : 0));
    EXPECT_EQ(avisos_->hubo(QStringLiteral("es mayor que la existencia del depósito DEF")), !c.pasa);
    if (c.pasa) {
      EXPECT_EQ(f->Lineas().back().Patron.C, c.celdas);
    }
    EXPECT_FALSE(f->ItemCargado());
  }
}

TEST_P(TrasladoPatrones, CancelarElDesgloseOCeldasEnCeroNoAgreganNada) {
  auto f = abrir();
  comenzar(*f);
  renglonP(*f, Celdas({1, 0, 0}), false);
  EXPECT_TRUE(f->Lineas().empty());
  renglonP(*f, Celdas({0, 0, 0}));
  EXPECT_TRUE(f->Lineas().empty());
  EXPECT_FALSE(f->ItemCargado());
  EXPECT_TRUE(f->cmbItem()->currentText().isEmpty());
  EXPECT_TRUE(avisos_->preguntas().empty());
}

TEST_P(TrasladoPatrones, ModificarUnaLineaReabreSusCeldas) {
  auto f = abrir();
  comenzar(*f);
  renglonP(*f, Celdas({0, 2, 0}));
  ASSERT_EQ(f->Lineas().size(), 1u);
  f->rpTraslado()->setCurrentItem(f->rpTraslado()->topLevelItem(0));
  f->cmbItem()->setFocus();
  QTest::keyClick(f->cmbItem(), Qt::Key_Return);
  ASSERT_TRUE(f->Editando());
  DatosPatron::Celdas vistas{};
  {
    // M 3 equals the cell: the line itself is not counted twice.
    auto g = guion(Celdas({1, 3, 0}), true, &vistas);
    QTest::keyClick(f->txtCantidad(), Qt::Key_Return);
    QTest::keyClick(f->cmbDepositoHasta(), Qt::Key_Return);
  }
  EXPECT_EQ(vistas, Celdas({0, 2, 0}));
  ASSERT_EQ(f->Lineas().size(), 1u);
  EXPECT_EQ(f->Lineas()[0].Patron.C, Celdas({1, 3, 0}));
  EXPECT_EQ(f->Lineas()[0].Cant, Monto(4));
  EXPECT_FALSE(f->Editando());
  // Cancelled while modifying: the line stays as it was.
  f->rpTraslado()->setCurrentItem(f->rpTraslado()->topLevelItem(0));
  f->cmbItem()->setFocus();
  QTest::keyClick(f->cmbItem(), Qt::Key_Return);
  ASSERT_TRUE(f->Editando());
  {
    auto g = guion(Celdas({}), false);
    QTest::keyClick(f->txtCantidad(), Qt::Key_Return);
    QTest::keyClick(f->cmbDepositoHasta(), Qt::Key_Return);
  }
  EXPECT_EQ(f->Lineas()[0].Patron.C, Celdas({1, 3, 0}));
  EXPECT_EQ(f->Lineas()[0].Cant, Monto(4));
}

VELMORA_EN_CADA_MOTOR(TrasladoPatrones);

// The check alone: which lines count towards a cell.
TEST(CeldasTrasladoVerificar, SoloCuentanLasLineasDeLaMismaFilaDeExistencia) {
  const auto linea = [](const char* item, const char* unidad, const char* lote, const char* desde,
                        DatosPatron::Celdas c) {
    LineaTraslado l;
    l.idItem = QString::fromLatin1(item);
    l.idUnidad = QString::fromLatin1(unidad);
    l.ItemCapaCodigo = QString::fromLatin1(lote);
    l.idDepositoAnterior = QString::fromLatin1(desde);
    l.Patron.idPatron = QStringLiteral("TALLAS");
    l.Patron.C = c;
    return l;
  };
  const LineaTraslado nueva = linea("P", "UND", "DEF", "DEF", Celdas({0, 2}));
  const struct {
    const char* caso;
    LineaTraslado otra;
    bool cuenta;
  } casos[] = {
      {"misma fila, otro caso de letras y lote vacío", linea("p", "und", "", "def", Celdas({0, 1})), true},
      {"otro artículo", linea("Q", "UND", "DEF", "DEF", Celdas({0, 1})), false},
      {"otra unidad", linea("P", "CAJA", "DEF", "DEF", Celdas({0, 1})), false},
      {"otro lote", linea("P", "UND", "L1", "DEF", Celdas({0, 1})), false},
      {"otro origen", linea("P", "UND", "DEF", "TIENDA", Celdas({0, 1})), false},
  };
  const DatosPatron::Celdas hay = Celdas({0, 2});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::vector<LineaTraslado> lineas{c.otra};
    EXPECT_EQ(CeldasTraslado::EnDocumento(lineas, nueva, 0)[1], c.cuenta ? 1 : 0);
    EXPECT_EQ(CeldasTraslado::Verificar(lineas, nueva, 0, hay, {}).isEmpty(), !c.cuenta);
    // Line 1 apart (the line being modified) never counts.
    EXPECT_TRUE(CeldasTraslado::Verificar(lineas, nueva, 1, hay, {}).isEmpty());
  }
  // A negative cell never moves; a line without pattern always passes.
  EXPECT_FALSE(CeldasTraslado::Verificar({}, linea("P", "UND", "DEF", "DEF", Celdas({-1, 1})), 0, hay, {}).isEmpty());
  LineaTraslado sin = linea("P", "UND", "DEF", "DEF", Celdas({9}));
  sin.Patron.idPatron.clear();
  EXPECT_TRUE(CeldasTraslado::Verificar({}, sin, 0, hay, {}).isEmpty());
  EXPECT_EQ(CeldasTraslado::Total(Celdas({std::numeric_limits<qint32>::max(), 1})), std::nullopt);
  EXPECT_EQ(CeldasTraslado::Total(Celdas({2, 3})), 5);
}

}  // namespace

namespace {

// With VELMORA_VER_TRASLADO set (seconds), the cells dialog over a line of
// P, then the window with that line and a plain one, the pattern line
// selected and its cells shown, stay on screen for a person (or a
// screenshot) to look at them on a real display.
class TrasladoPatronesEnPantalla : public TrasladoPatrones {};

TEST_P(TrasladoPatronesEnPantalla, SeMuestra) {
  const int segundos = qEnvironmentVariableIntValue("VELMORA_VER_TRASLADO");
  if (segundos <= 0 || motor() != MotorPrueba::SQLite) GTEST_SKIP() << "only on request, once";
  auto f = abrir();
  comenzar(*f);
  f->txtObservaciones()->setText(QStringLiteral("TALLAS A TIENDA"));
  {
    auto g = alAbrir<frmDesglosarPatrones>([](frmDesglosarPatrones* d) {
      for (int n = 1; n <= 2; ++n) {
        QLineEdit* l = d->txtCantidad(n);
        l->setFocus();
        l->selectAll();
        QTest::keyClicks(l, QString::number(n));
        QTest::keyClick(l, Qt::Key_Return);
      }
      QTest::qWait(3000);
      d->bAceptar()->click();
    });
    renglon(*f, QStringLiteral("P"), QStringLiteral("3"));
  }
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"));
  f->rpTraslado()->setCurrentItem(f->rpTraslado()->topLevelItem(0));
  QTest::qWait(segundos * 1000);
}

VELMORA_EN_CADA_MOTOR(TrasladoPatronesEnPantalla);

}  // namespace
