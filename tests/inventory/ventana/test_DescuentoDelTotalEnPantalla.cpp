// The discount on a goods document's total on each engine, for a company of
// each of the five countries with the rates its wizard gives: an entry or
// an exit with a taxable and a non-taxable charge and a discount typed
// with its tax (its figures on fractions of a cent), once validated and when opened again, shows
// the discount, tax and total its stored row keeps; a discount that cannot
// apply (lines of two taxes) is said so, kept on screen and never posted
// without it.
#include "PruebaVentanaMercancia.h"

#include <QLabel>
#include <QStatusBar>

#include "ImpuestosDelPais.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "mercancia/TotalesDocumentoMercancia.h"
#include "mercancia/ui/PanelLineaMercancia.h"
#include "taxes/ImpuestoEnCentimos.h"

namespace {

using Modo = ModoFichaMercancia;

struct FigurasDescuento {
  Monto descuento, impuesto, total;
};

class DescuentoDelTotalEnPantalla : public PruebaVentanaMercancia {
 protected:
  void SetUp() override {
    PruebaVentanaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The shop's figures typed as its clerks type them.
    const QLocale es(QLocale::Spanish, QLocale::Venezuela);
    QLocale::setDefault(es);
    RegionalVelmora::establecer(es);
    // The window reads the company's own rates, as the program gives them.
    e_.impuesto = {};
    e_.pedirMonto = [this](QWidget*, const QString&, const Monto&, bool) {
      return guion_.isEmpty() ? ReglasPedirMonto::Respuesta{} : guion_.takeFirst();
    };
  }

  void TearDown() override {
    QLocale::setDefault(localeAnterior_);
    RegionalVelmora::establecer(regionalAnterior_);
    PruebaVentanaMercancia::TearDown();
  }

  void empresaDe(const QString& pais) {
    for (const char* t : {"MovimientoInventario_Impuestos_A", "MovimientoInventario_A", "IngresoMercancia",
                          "EgresoMercancia"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    sql(QStringLiteral("UPDATE Impuestos SET Activo = 0"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
  }

  static ReglasPedirMonto::Respuesta monto(const char* t) {
    ReglasPedirMonto::Respuesta r;
    r.Valor = Mp(t);
    r.Aceptada = true;
    return r;
  }

  // The Subtotales menu's entry answered with that amount; `conImpuesto`
  // answers the discount's question.
  void subtotal(frmIngresoMercancia& f, int entrada, const char* valor, bool conImpuesto = true) {
    guion_ = {monto(valor)};
    if (entrada == 2 && !Mp(valor).esCero()) vigilados_->responder(conImpuesto ? vb::Yes : vb::No);
    f.SubTotalMenu(entrada);
  }

  FigurasDescuento enPantalla(frmIngresoMercancia& f) {
    const auto leer = [](QLabel* l) { return Monto::leer(l->text()).value_or(Monto(-999)); };
    return {leer(f.txtTDescuento()), leer(f.txtImpuesto()), leer(f.txtTotalGeneral())};
  }
  FigurasDescuento guardadas(bool entrada, qint32 id) {
    const QString de = entrada ? QStringLiteral(" FROM IngresoMercancia WHERE idIngreso = %1").arg(id)
                               : QStringLiteral(" FROM EgresoMercancia WHERE idEgreso = %1").arg(id);
    const auto leer = [&](const char* c) {
      return Monto::desdeVariant(valor(QStringLiteral("SELECT ") + QLatin1String(c) + de)).value_or(Monto(-999));
    };
    return {leer("OtroDescuento"), leer("Impuestos"), leer("GranTotal")};
  }
  static std::string texto(const FigurasDescuento& f) {
    return (f.descuento.toStringFijo() + u' ' + f.impuesto.toStringFijo() + u' ' + f.total.toStringFijo())
        .toStdString();
  }
  // To the cent, as the window shows its figures.
  static FigurasDescuento alCentimo(FigurasDescuento f) {
    return {f.descuento.redondear(2), f.impuesto.redondear(2), f.total.redondear(2)};
  }

  QList<ReglasPedirMonto::Respuesta> guion_;
  const QLocale localeAnterior_;
  const QLocale regionalAnterior_ = RegionalVelmora::locale();
};

TEST_P(DescuentoDelTotalEnPantalla, LaVentanaMuestraLoQueGuardoEnCadaPais) {
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    empresaDe(pais);
    const TasaImpuesto general = impuestos_pais::Tasas(pais).at(0);
    for (const bool entrada : {true, false}) {
      SCOPED_TRACE(entrada ? "entry" : "exit");
      PosteoEntradaSalida posteo(entorno());
      e_.posteo = &posteo;
      auto f = abrir(entrada ? Modo::Entrada : Modo::Salida);
      proveedor(*f, QStringLiteral("P01"));
      ASSERT_TRUE(f->Agregar());
      f->txtDoc(0)->setText(QStringLiteral("F-") + pais);
      f->txtDoc(1)->setText(QStringLiteral("C-") + pais);
      renglon(*f, QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("10,35"));
      renglon(*f, QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("20,01"));
      ASSERT_EQ(f->RenglonesDocumento().Renglones(), 2);
      ASSERT_EQ(f->RenglonesDocumento().TotalImporte(), Mp("71.07"));
      subtotal(*f, 0, "7.50");
      subtotal(*f, 1, "2.25");
      subtotal(*f, 2, "5.00");

      // What the document must book: the discount without its tax, the
      // tax on the lines less it and on the taxable charge, one class
      // rounded once to the cent.
      FigurasDescuento esperadas;
      esperadas.descuento = *general.sinImpuesto(Mp("5"));
      esperadas.impuesto = ImpuestoEnCentimos::Redondear(
          *general.aplicar(Mp("71.07") - esperadas.descuento) + *general.aplicar(Mp("7.50")), 2);
      esperadas.total = Mp("71.07") + Mp("9.75") - esperadas.descuento + esperadas.impuesto;
      EXPECT_EQ(texto(enPantalla(*f)), texto(alCentimo(esperadas))) << "while composing";

      vigilados_->limpiar();
      vigilados_->responder(vb::OK).responder(vb::OK);
      QTest::mouseClick(f->bValidar(), Qt::LeftButton);
      ASSERT_FALSE(f->Agregar()) << vigilados_->ultima().texto.toStdString();
      const qint32 id = f->NumeroCC();
      ASSERT_GT(id, 0);
      EXPECT_EQ(texto(guardadas(entrada, id)), texto(esperadas)) << "stored";
      EXPECT_EQ(texto(enPantalla(*f)), texto(alCentimo(esperadas))) << "right after validating";

      // Opened again by its key, in a window of its own.
      auto otra = abrir(entrada ? Modo::Entrada : Modo::Salida);
      ArgumentosLlenarForm a;
      a.id = QStringLiteral(" ") + QString::number(id);
      ASSERT_TRUE(otra->Local_LlenarForm(a));
      EXPECT_EQ(texto(enPantalla(*otra)), texto(alCentimo(esperadas))) << "opened again";
      EXPECT_FALSE(vigilados_->algunaEnTransaccion());
    }
  }
}

// Lines of two taxes take no discount on the total: typed over them it is
// refused with the reason; typed before a line of another tax came in, it
// stays in the document, the window says it does not apply and validating
// is refused with the reason, nothing stored, until it is taken off.
TEST_P(DescuentoDelTotalEnPantalla, UnDescuentoQueNoSePuedeAplicarSeDice) {
  empresaDe(QStringLiteral("VE"));
  sql(QStringLiteral("UPDATE Items SET ClaseI = 1 WHERE idItem = 'C'"));
  const QString motivo =
      QStringLiteral("El descuento sobre el total solo se aplica a renglones de un mismo impuesto");
  enum class Momento { SobreRenglonesMixtos, AntesDelRenglonDeOtraClase };
  const struct {
    const char* nombre;
    Momento momento;
    const char* guardado;  // the discount the document keeps
  } casos[] = {{"typed over lines of two taxes", Momento::SobreRenglonesMixtos, "0"},
               {"typed before a line of another tax", Momento::AntesDelRenglonDeOtraClase, "4"}};
  for (const bool entrada : {true, false}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(entrada ? "entry: " : "exit: ") + c.nombre);
      PosteoEntradaSalida posteo(entorno());
      e_.posteo = &posteo;
      const int antes = cuantos(entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia"));
      auto f = abrir(entrada ? Modo::Entrada : Modo::Salida);
      proveedor(*f, QStringLiteral("P01"));
      f->txtDoc(0)->setText(QStringLiteral("M-%1").arg(static_cast<int>(c.momento)));
      f->txtDoc(1)->setText(QStringLiteral("K-%1").arg(static_cast<int>(c.momento)));
      renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("10"));
      vigilados_->limpiar();
      if (c.momento == Momento::SobreRenglonesMixtos) {
        renglon(*f, QStringLiteral("C"), QStringLiteral("0,1"), QStringLiteral("10"));
        subtotal(*f, 2, "4", false);
        EXPECT_TRUE(vigilados_->hubo(motivo)) << vigilados_->ultima().texto.toStdString();
      } else {
        subtotal(*f, 2, "4", false);
        EXPECT_FALSE(vigilados_->hubo(motivo));
        renglon(*f, QStringLiteral("C"), QStringLiteral("0,1"), QStringLiteral("10"));
        EXPECT_TRUE(f->StatusBar1()->currentMessage().contains(motivo)) << "said on screen";
      }
      ASSERT_EQ(f->RenglonesDocumento().Renglones(), 2);
      EXPECT_EQ(f->DocumentoEnVentana().OtroDescuento, Mp(c.guardado));

      vigilados_->limpiar();
      vigilados_->responder(vb::OK).responder(vb::OK);
      QTest::mouseClick(f->bValidar(), Qt::LeftButton);
      if (c.momento == Momento::AntesDelRenglonDeOtraClase) {
        EXPECT_TRUE(vigilados_->hubo(motivo));
        EXPECT_FALSE(vigilados_->hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
        EXPECT_TRUE(f->Agregar());
        EXPECT_EQ(f->DocumentoEnVentana().OtroDescuento, Mp("4")) << "the discount typed stays";
        EXPECT_EQ(cuantos(entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia")), antes);
        // Taken off, the document validates.
        subtotal(*f, 2, "0");
        vigilados_->limpiar();
        vigilados_->responder(vb::OK).responder(vb::OK);
        QTest::mouseClick(f->bValidar(), Qt::LeftButton);
      }
      EXPECT_FALSE(f->Agregar()) << vigilados_->ultima().texto.toStdString();
      EXPECT_EQ(cuantos(entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia")), antes + 1);
      EXPECT_EQ(guardadas(entrada, f->NumeroCC()).descuento, Monto());
      EXPECT_FALSE(vigilados_->algunaEnTransaccion());
    }
  }
}

// A discount typed over lines of one rate stays while lines of a second
// rate and exempt goods come in, for a company of each country: the window
// says it does not apply, and validating is refused with the reason through
// the prompts, before any question and with nothing stored.
TEST_P(DescuentoDelTotalEnPantalla, DosTasasYExentosNoValidanConElDescuentoEnCadaPais) {
  const QString motivo = TotalesDocumentoMercancia::TextoDescuentoNoAplicable();
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    empresaDe(pais);
    sql(QStringLiteral("UPDATE Items SET ClaseI = 1 WHERE idItem = 'B'"));
    sql(QStringLiteral("UPDATE Items SET Exento = 1 WHERE idItem = 'C'"));
    for (const bool entrada : {true, false}) {
      SCOPED_TRACE(entrada ? "entry" : "exit");
      const QString tabla = entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia");
      PosteoEntradaSalida posteo(entorno());
      e_.posteo = &posteo;
      auto f = abrir(entrada ? Modo::Entrada : Modo::Salida);
      proveedor(*f, QStringLiteral("P01"));
      f->txtDoc(0)->setText(QStringLiteral("X-") + pais);
      f->txtDoc(1)->setText(QStringLiteral("XC-") + pais);
      renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("10"));
      vigilados_->limpiar();
      subtotal(*f, 2, "4", false);
      EXPECT_FALSE(vigilados_->hubo(motivo));
      renglon(*f, QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("10"));
      renglon(*f, QStringLiteral("C"), QStringLiteral("0,1"), QStringLiteral("10"));
      ASSERT_EQ(f->RenglonesDocumento().Renglones(), 3);
      EXPECT_EQ(f->StatusBar1()->currentMessage(), motivo) << "said on screen";
      EXPECT_EQ(enPantalla(*f).descuento, Monto()) << "not taken";

      vigilados_->limpiar();
      vigilados_->responder(vb::OK).responder(vb::OK);
      QTest::mouseClick(f->bValidar(), Qt::LeftButton);
      EXPECT_TRUE(vigilados_->hubo(motivo));
      EXPECT_FALSE(vigilados_->hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
      EXPECT_TRUE(f->Agregar());
      EXPECT_EQ(cuantos(tabla), 0) << "nothing stored";
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
      EXPECT_FALSE(vigilados_->algunaEnTransaccion());
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DescuentoDelTotalEnPantalla);
