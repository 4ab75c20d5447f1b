/*
 * Checks the rules behind a report's print options through static calls on plain configuration
 * values, with no window or database. They turn the graphic and text choices into one stored
 * preference and back, list positions into quality values, fit a text report to a tickera, and
 * tell whether the margins leave room on the page.
 */
#include <gtest/gtest.h>

#include "engine/EdicionOpcionesReporte.h"

namespace {

// Both modes together give ePreguntar, and one alone gives its own version. With neither, the call
// returns false.
TEST(EdicionOpcionesReporte, ModosPermitidos) {
  struct Caso {
    bool grafico, texto, acepta;
    enumPreferenciasOpcionReporte preferencia;
  } casos[] = {
      {true, true, true, ePreguntar},
      {true, false, true, eUsarVersionWindows},
      {false, true, true, eUsarVersionDOS},
      {false, false, false, eUsarVersionWindows},  // refused: left as it was
  };
  for (const auto& c : casos) {
    // Starts at the value the refused case expects back, so a call that stored something else
    // before refusing would show.
    enumPreferenciasOpcionReporte p = eUsarVersionWindows;
    EXPECT_EQ(EdicionOpcionesReporte::PreferenciaDeModos(c.grafico, c.texto, p), c.acepta);
    EXPECT_EQ(p, c.preferencia);
  }
  EXPECT_TRUE(EdicionOpcionesReporte::ModoGraficoMarcado(ePreguntar));
  EXPECT_TRUE(EdicionOpcionesReporte::ModoTextoMarcado(ePreguntar));
  EXPECT_FALSE(EdicionOpcionesReporte::ModoTextoMarcado(eUsarVersionWindows));
  EXPECT_FALSE(EdicionOpcionesReporte::ModoGraficoMarcado(eUsarVersionDOS));
}

// Quality is -(position + 1): position 0 is -1, position 3 is -4, and -3 goes back to 2. A quality
// off the list, such as 0 or -9, falls to the first position.
TEST(EdicionOpcionesReporte, Calidades) {
  EXPECT_EQ(EdicionOpcionesReporte::CalidadDePosicion(0), -1);
  EXPECT_EQ(EdicionOpcionesReporte::CalidadDePosicion(3), -4);
  EXPECT_EQ(EdicionOpcionesReporte::PosicionDeCalidad(-3), 2);
  EXPECT_EQ(EdicionOpcionesReporte::PosicionDeCalidad(0), 0);
  EXPECT_EQ(EdicionOpcionesReporte::PosicionDeCalidad(-9), 0);
}

// A report without text support is refused and keeps its height of 66 and its printer "Matriz".
// One with it has its page settings overwritten.
TEST(EdicionOpcionesReporte, TickeraSoloEnReportesDeTexto) {
  typeConfiguracionReporte grafico;
  grafico.Soporta_ModoImpresora_Windows = true;
  grafico.PaginaDOS_AlturaPagina = 66;
  grafico.NombreImpresora_DOS = QStringLiteral("Matriz");
  const typeConfiguracionReporte antes = grafico;
  EXPECT_FALSE(EdicionOpcionesReporte::AsignarTickera(grafico, QStringLiteral("Tickera")));
  EXPECT_EQ(grafico.PaginaDOS_AlturaPagina, antes.PaginaDOS_AlturaPagina);
  EXPECT_EQ(grafico.NombreImpresora_DOS, antes.NombreImpresora_DOS);

  typeConfiguracionReporte texto;
  texto.Soporta_ModoImpresora_DOS = true;
  texto.PaginaDOS_HojasSueltas = true;
  // The five margins start at 3 + 3 + 3 + 2 + 2 = 13 lines, so the sum of 0 checked below has to
  // come from the call.
  texto.PaginaDOS_MargenSuperior = texto.PaginaDOS_MargenInferior = texto.PaginaDOS_Encabezado = 3;
  texto.PaginaDOS_PiePagina = texto.PaginaDOS_MargenIdentar = 2;
  texto.PaginaDOS_PausaEntrePaginas = true;
  texto.EmulacionImpresora_DOS = 1;
  EXPECT_TRUE(EdicionOpcionesReporte::AsignarTickera(texto, QStringLiteral("Tickera")));
  EXPECT_FALSE(texto.PaginaDOS_HojasSueltas);
  EXPECT_EQ(texto.PaginaDOS_AlturaPagina, 33);
  EXPECT_EQ(texto.PaginaDOS_MargenSuperior + texto.PaginaDOS_MargenInferior + texto.PaginaDOS_Encabezado +
                texto.PaginaDOS_PiePagina + texto.PaginaDOS_MargenIdentar,
            0);
  EXPECT_FALSE(texto.PaginaDOS_PausaEntrePaginas);
  EXPECT_EQ(texto.EmulacionImpresora_DOS, 3);
  EXPECT_TRUE(texto.PedirImpresora_DOS);
  EXPECT_EQ(texto.NombreImpresora_DOS, QStringLiteral("Tickera"));
}

// At least one line must be left for the text: height 7 with margins 3 + 3 fits, 6 does not; 10
// holds 2 + 2 + 3 + 2 = 9 but not 10. A height of 0 or less sets no limit, so even 200 lines of
// margins pass.
TEST(EdicionOpcionesReporte, PaginaDeTextoCabe) {
  struct Caso {
    int alto, superior, inferior, encabezado, pie;
    bool cabe;
  } casos[] = {
      {66, 3, 3, 0, 0, true},  {7, 3, 3, 0, 0, true},   {6, 3, 3, 0, 0, false},
      {10, 2, 2, 3, 2, true},  {10, 2, 2, 3, 3, false}, {0, 50, 50, 50, 50, true},  // continuous paper
      {-1, 9, 9, 9, 9, true},  {1, 0, 0, 0, 0, true},   {1, 0, 0, 1, 0, false},
  };
  for (const auto& c : casos) {
    typeConfiguracionReporte t;
    t.PaginaDOS_AlturaPagina = c.alto;
    t.PaginaDOS_MargenSuperior = c.superior;
    t.PaginaDOS_MargenInferior = c.inferior;
    t.PaginaDOS_Encabezado = c.encabezado;
    t.PaginaDOS_PiePagina = c.pie;
    EXPECT_EQ(EdicionOpcionesReporte::PaginaTextoCabe(t), c.cabe) << c.alto << " " << c.superior;
  }
}

}  // namespace
