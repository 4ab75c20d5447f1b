// The taxpayer-identity contract on its own: a country that overrides
// nothing answers false, empty or zero, keeps the caller's text as it was,
// and its plain recognise-and-fill empties the box and selects 0 in both
// lists, the person list first.
#include <gtest/gtest.h>

#include <QStringList>

#include "ICajaTexto.h"
#include "IInfoFiscalCliente.h"
#include "IListaSeleccion.h"

namespace {

// Controls that note every change made to them, in order, in one shared log.
class CajaAnotada : public ICajaTexto {
 public:
  explicit CajaAnotada(QStringList& log) : log_(log) {}
  QString Texto() const override { return texto_; }
  void PonerTexto(const QString& t) override {
    texto_ = t;
    log_ << QStringLiteral("caja=") + t;
  }

 private:
  QStringList& log_;
  QString texto_ = QStringLiteral("antes");
};

class ListaAnotada : public IListaSeleccion {
 public:
  ListaAnotada(QStringList& log, const QString& nombre, int items) : log_(log), nombre_(nombre), items_(items) {}
  void Limpiar() override { items_ = 0; }
  void Agregar(const QString&) override { ++items_; }
  bool Seleccionar(int p) override {
    log_ << nombre_ + QLatin1Char('=') + QString::number(p);
    if (p < 0 || p >= items_) return false;
    sel_ = p;
    return true;
  }
  int Seleccionado() const override { return sel_; }
  int Cantidad() const override { return items_; }

 private:
  QStringList& log_;
  QString nombre_;
  int items_;
  int sel_ = -1;
};

// A country that recognises nothing.
class SinReglas : public IInfoFiscalCliente {};

TEST(ContratoIdentidadFiscal, SinReglasTodoEsFalsoVacioOCero) {
  SinReglas s;
  EXPECT_FALSE(s.EsValido());
  EXPECT_FALSE(s.EsCodigoValido());
  EXPECT_FALSE(s.EsRIF());
  EXPECT_FALSE(s.EsCedula());
  EXPECT_FALSE(s.ObtenerInfoInternet());
  EXPECT_FALSE(s.RIFConsultablePorInternet());
  EXPECT_TRUE(s.ValorCodigo().isEmpty());
  EXPECT_TRUE(s.ValorParaReportes().isEmpty());
  EXPECT_TRUE(s.NombreEnteTributario(true, true).isEmpty());
  EXPECT_TRUE(s.PorcentajeRetencionObtenidoInternet().esCero());
  EXPECT_EQ(s.Personeria(), 0);
  EXPECT_EQ(s.TipoClienteContribuyente(), 0);
  QString valor = QStringLiteral(" j-1 ");
  s.ReconocerRif(valor);
  EXPECT_EQ(valor, QStringLiteral(" j-1 "));
}

TEST(ContratoIdentidadFiscal, ElRellenoSencilloVaciaYPoneCero) {
  QStringList log;
  CajaAnotada caja(log);
  ListaAnotada tipo(log, QStringLiteral("tipo"), 4);
  ListaAnotada personeria(log, QStringLiteral("personeria"), 2);
  SinReglas s;
  s.LlenarRif(caja, QStringLiteral("J123456784"), &tipo, &personeria);
  EXPECT_EQ(log, QStringList({QStringLiteral("personeria=0"), QStringLiteral("tipo=0"), QStringLiteral("caja=")}));
  EXPECT_EQ(tipo.Seleccionado(), 0);
  EXPECT_EQ(personeria.Seleccionado(), 0);

  // Without lists only the box; an empty list does not stop the box.
  log.clear();
  s.LlenarRif(caja, QStringLiteral("x"));
  EXPECT_EQ(log, QStringList({QStringLiteral("caja=")}));
  log.clear();
  ListaAnotada vacia(log, QStringLiteral("vacia"), 0);
  s.LlenarRif(caja, QStringLiteral("x"), &vacia, nullptr);
  EXPECT_EQ(log, QStringList({QStringLiteral("vacia=0"), QStringLiteral("caja=")}));
}

}  // namespace
