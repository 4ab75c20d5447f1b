// A discount on the total of a goods entry or exit whose lines carry two
// rates and exempt goods cannot come off them: for a company of each of
// the five countries with the rates its wizard gives, on each engine, the
// posting refuses such a document with the reason and writes nothing,
// whether it comes through the save or straight to the posting as another
// part builds it; the same lines without the discount, and a discount on
// lines of one rate, are posted.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ImpuestosDelPais.h"
#include "PruebaGuardado.h"
#include "mercancia/TotalesDocumentoMercancia.h"
#include "taxes/AlmacenImpuestos.h"

namespace {

struct LineaVariosImpuestos {
  const char* item;
  qint32 clase;
  bool exento;
};

enum class CaminoPosteo { Guardado, PosteoDirecto };

class DescuentoSobreVariosImpuestos : public PruebaGuardado {
 protected:
  void SetUp() override {
    PruebaGuardado::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("C"));
    unidad(QStringLiteral("C"), QStringLiteral("UND"), true);
  }

  // The document of those lines (2 of each at 10) with that discount on
  // its total, posted along `camino`: true when it was stored, and why not.
  bool postear(CaminoPosteo camino, bool entrada, const std::vector<LineaVariosImpuestos>& lineas,
               const char* descuento, const QString& documento, QString& motivo) {
    auto motor = std::make_shared<clsImpuesto>();
    EXPECT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    clsRenglonESInventario c(motor, nullptr, QStringLiteral("DEF"));
    for (const LineaVariosImpuestos& l : lineas) {
      DatosLineaMercancia d = linea(l.item, "2", entrada, "10");
      d.ClaseI = l.clase;
      d.Exento = l.exento;
      agregar(c, d);
    }
    DocumentoMercanciaEnVentana v = ventana(entrada);
    v.Documento = v.NumeroControl = documento;
    v.NumeroPedido.clear();
    v.OtroDescuento = Mp(descuento);
    c.ActualizarDescuentoImpuesto(v.OtroDescuento);
    PosteoEntradaSalida posteo(entornoPosteo());
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    if (camino == CaminoPosteo::Guardado) {
      const ResultadoGuardadoMercancia r = g.Guardar(v, c, false, false, OrigenGuardadoMercancia::Ventana);
      motivo = r.mensaje;
      return r.ok();
    }
    // As another part hands a document of the line collection to the
    // posting, without the save's checks.
    DocumentoEntradaSalida d = g.ConstruirDocumento(v, c, false);
    QString numero;
    return posteo.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, motivo);
  }
};

TEST_P(DescuentoSobreVariosImpuestos, LaEntradaOSalidaNoSePosteaSinElDescuento) {
  const std::vector<LineaVariosImpuestos> mixtas = {{"A", 0, false}, {"B", 1, false}, {"C", 0, true}};
  const std::vector<LineaVariosImpuestos> deUnaTasa = {{"A", 0, false}, {"B", 0, false}};
  int n = 0;
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    sql(QStringLiteral("UPDATE Impuestos SET Activo = 0"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    for (const bool entrada : {true, false}) {
      for (const CaminoPosteo camino : {CaminoPosteo::Guardado, CaminoPosteo::PosteoDirecto}) {
        SCOPED_TRACE(std::string(entrada ? "entry, " : "exit, ") +
                     (camino == CaminoPosteo::Guardado ? "through the save" : "straight to the posting"));
        QString motivo;
        const QString antes = foto();
        EXPECT_FALSE(postear(camino, entrada, mixtas, "5", QStringLiteral("M-%1").arg(++n), motivo));
        EXPECT_EQ(motivo, TotalesDocumentoMercancia::TextoDescuentoNoAplicable());
        EXPECT_EQ(foto(), antes) << "nothing written";

        // Without the discount the same lines go through.
        EXPECT_TRUE(postear(camino, entrada, mixtas, "0", QStringLiteral("M-%1").arg(++n), motivo))
            << motivo.toStdString();
        // A discount on lines of one rate comes off them and is kept.
        const QString doc = QStringLiteral("U-%1").arg(++n);
        ASSERT_TRUE(postear(camino, entrada, deUnaTasa, "5", doc, motivo)) << motivo.toStdString();
        const QString tabla = entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia");
        EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT OtroDescuento FROM ") + tabla +
                                            QStringLiteral(" WHERE Documento = '") + doc + QLatin1Char('\'')))
                      .value_or(Monto(-1)),
                  Mp("5"));
      }
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DescuentoSobreVariosImpuestos);
