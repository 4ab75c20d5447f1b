#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "fichas/FabricaFichas.h"
#include "ServiciosRegistroFichas.h"

class FichaRegistro;
class clsSQLSyntaxEngine;

// The card registry: what each card number (0 to 95) opens, its title, its
// standard look-up query, and the small services that record windows
// share (the guard of windows that hide instead of closing, the close
// question of document windows, the list-changed flags, the row limits of
// the code combos). The windows themselves come from FabricaFichas, which
// each part of the program fills with its own cards.
class Fichas {
 public:
  // Why a window is being closed, as the windows report it.
  enum MotivoCierre : qint16 {
    kCierreUsuario = 0,         // the title bar or the system menu
    kCierrePorCodigo = 1,
    kCierreSesionSistema = 2,   // the desktop session is ending
    kCierreAdministrador = 3,   // a task manager ends the program
    kCierreVentanaPrincipal = 4,
    kCierreDueno = 5,           // the owner window is closing
  };

  // What a window kept loaded between uses does when something closes it.
  struct DecisionCierre {
    bool cancelar = false;  // the window stays
    bool ocultar = false;   // the window hides itself (the caller's work)
    bool avisar = false;    // the user is told to close it first
  };

  // The variants FabricaFichas is asked for.
  static constexpr qint32 kVarianteNormal = 0;
  static constexpr qint32 kVarianteLite = 1;
  static constexpr qint32 kVarianteRIF = 2;  // card 0: capture by tax id

  static constexpr qint32 kLimiteListaClientes = 100;
  static constexpr qint32 kLimiteListaItems = 500;

  // The choose-one prompt of card 40: number of options, option
  // preselected (from 1), title and option texts; answers the option
  // chosen (from 1), 0 when none.
  using PreguntaOpciones =
      std::function<qint32(qint32 numero, qint32 predeterminada, const QString& titulo, const QStringList& opciones)>;

  // Fichas.CrearFormFicha: a new, hidden window of the card in ventana
  // (owned by the caller). False for the numbers that are not cards
  // (ventana untouched); true with no window for 10, 41 and 53. A card
  // whose part of the program is not installed tells the user so and gives
  // false. Modo chooses the variants of cards 0 and 1 and reaches the
  // other cards' factories as it came; card 40 asks the user, card 63
  // follows the workstation.
  static bool CrearFormFicha(qint32 Ficha, FichaRegistro*& ventana, qint32 Modo = 0);
  // Whether the card's window can be made in this installation.
  static bool Disponible(qint32 Ficha);
  // Registers one factory for every number of the generic code-table card.
  static void RegistrarFichaTipo2(FabricaFichas::Fabrica fabrica);

  // Fichas.TituloFicha: the title from the string table, or empty.
  static QString TituloFicha(qint32 Ficha);
  // Fichas.CadenaBusquedaFicha on the program's database and session: the
  // query registered for the card, empty when none is.
  static QString CadenaBusquedaFicha(ServiciosRegistroFichas::BusquedaFicha& b);
  // Fichas.TablaClaveFicha: the table and key column of cards 0, 1 and 2.
  static bool TablaClaveFicha(qint32 Ficha, QString& Tabla, QString& CampoClave);
  // Fichas.CadenaExisteRegistro: the query that finds a typed customer
  // code; empty for every other card.
  static QString CadenaExisteRegistro(qint32 Ficha, const QString& Codigo, const clsSQLSyntaxEngine& s);

  // The unload guard's rule. While the program (or the desktop session) is
  // ending, every window is let go.
  static DecisionCierre DecidirCierre(qint16 UnloadMode, bool visible, bool aplicacionSaliendo);
  // Fichas.FichaYaAbierta for a window of that visibility and caption:
  // Cancel receives whether the window stays; true when it should hide.
  static bool FichaYaAbierta(bool visible, const QString& caption, bool& Cancel, qint16 UnloadMode);
  // The program is quitting: windows kept hidden must not hold it up.
  static void AplicacionSaliendo(bool saliendo);
  static bool AplicacionSaliendo();

  // Fichas.ConfirmarCerrarVentana: true when the user confirms.
  static bool ConfirmarCerrarVentana();

  // Fichas.MarcarListaCambiada: card 0 marks the customer list, card 2 the
  // item list; the marks are never taken back.
  static void MarcarListaCambiada(qint32 Ficha);
  static bool ListaClientesCambiada();
  static bool ListaItemsCambiada();

  // Fichas.LimiteListaFicha: rows a document's code combo loads; 0 for no
  // limit.
  static qint32 LimiteListaFicha(qint32 Ficha);

  // How card 40 asks; empty goes back to the common option prompt.
  static void EstablecerPreguntaOpciones(PreguntaOpciones pregunta);

  // Texts the user sees.
  static QString TextoNoImplementado();
  static QString TextoCierrePrimero();
  static QString TextoConfirmarCerrar();
  static QString TituloPreguntaTraslado();
  static QStringList OpcionesPreguntaTraslado();
};
