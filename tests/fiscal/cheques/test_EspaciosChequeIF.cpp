// The cheque front spacings of a workstation: what one with nothing stored
// (or with rubbish stored) reads, and that saving writes the five text
// values the driver reads.
#include <gtest/gtest.h>

#include "AyudaOpciones.h"
#include "cheques/EspaciosChequeIF.h"

using namespace ayuda_opciones;

namespace {

class EspaciosCheque : public PruebaOpciones {};

TEST_F(EspaciosCheque, SinNadaGuardadoValenLosPredeterminados) {
  const EspaciosChequeIF e = EspaciosChequeIF::Cargar(zel);
  EXPECT_EQ(e.Lineas, (std::array<qint32, 5>{0, 2, 2, 3, 2}));
  // One default for everyone: a freshly made value holds the same numbers.
  EXPECT_EQ(EspaciosChequeIF().Lineas, e.Lineas);
}

TEST_F(EspaciosCheque, UnValorQueNoEsNumeroNaturalSeLeeComoPredeterminado) {
  plantar(QStringLiteral("IFBMC"), QStringLiteral("EspacioFrontalCheque_F1"), QStringLiteral("7"));
  plantar(QStringLiteral("IFBMC"), QStringLiteral("EspacioFrontalCheque_F2"), QStringLiteral("dos"));
  plantar(QStringLiteral("IFBMC"), QStringLiteral("EspacioFrontalCheque_F3"), QStringLiteral("-1"));
  plantar(QStringLiteral("IFBMC"), QStringLiteral("EspacioFrontalCheque_F4"), QStringLiteral(" 5 "));
  EXPECT_EQ(EspaciosChequeIF::Cargar(zel).Lineas, (std::array<qint32, 5>{7, 2, 2, 5, 2}));
}

TEST_F(EspaciosCheque, GuardarEscribeLosCincoComoTexto) {
  EspaciosChequeIF e;
  e.Lineas = {1, 0, 4, 6, 9};
  ASSERT_TRUE(e.Guardar(zel));
  const char* const esperados[] = {"1", "0", "4", "6", "9"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(leido(QStringLiteral("IFBMC"), EspaciosChequeIF::NombreValor(i)), QString::fromLatin1(esperados[i]));
  EXPECT_EQ(EspaciosChequeIF::Cargar(zel).Lineas, e.Lineas);
}

TEST_F(EspaciosCheque, UnaEscrituraFallidaSeDice) {
  romperRaiz(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(EspaciosChequeIF().Guardar(zel));
  repararRaiz(HKEY_LOCAL_MACHINE);
}

}  // namespace
