#pragma once
#include <QString>
#include <QtGlobal>

#include "FiltroBusqueda.h"

class QComboBox;
class QWidget;
class clsDB;

// Combo boxes whose entries are the keys of another card's table: the small
// button beside them opens the bound card (AbrirFichaCombo), document
// windows search or open the card from the box's keys (ComboFichaKeyPress),
// and every card fills its code box (LlenarComboCodigo).
//
// Cards open through ServiciosCombosFicha, the search window too; what a
// card number means (title, look-up query, table) comes from the card
// registry (ServiciosRegistroFichas). Lists are read from the application's
// database unless one is given.
class CombosFicha {
 public:
  // A fill with no limit that finds more rows than this shows the list page
  // by page instead of reading it whole.
  static constexpr int kUmbralListaLarga = 500;
  static constexpr int kCadenaAgregarElemento = 35584;
  static constexpr const char* kPatronColumnasBusqueda = "alllllllll";

  // The optional arguments of AbrirFichaCombo, with their defaults.
  struct OpcionesFichaCombo {
    bool RegistroUnico = true;
    bool PermitirEdicion = true;
    bool PermitirEliminar = false;
    bool PermitirAgregar = false;
    // The combo may only hold keys of the table: it is refilled afterwards.
    bool SoloEntradaValida = true;
    qint32 ModoLite = 0;
    bool NoPreguntarParaAgregar = false;
    // In: the code proposed when the card opens to add; out: the one used.
    QString SugerirCodigoAgregar;
    // A list combo without a selection still opens the card.
    bool ComboboxPuedeEstarVacio = false;
    bool CerrarAlGuardar = false;
    clsDB* db = nullptr;
  };

  // The optional arguments of ComboFichaKeyPress.
  struct OpcionesTeclaFicha {
    bool PasarEnter = false;
    qint32 ModoLite = 0;
    QString ModoBusqueda;
    bool AbrirFichaSiVacio = false;
    bool CerrarAlGuardar = false;
    bool IgnorarDEF = false;
    QString InfoAdic01, InfoAdic02, InfoAdic03;
    FiltrosBusqueda Filtros;
    clsDB* db = nullptr;
  };

  // Opens card Ficha on the element the combo shows, or blank to add one,
  // and afterwards refills the combo from vSQLLlenar (its key column
  // vClaveLlenar) and selects the element chosen in the card.
  static void AbrirFichaCombo(QWidget* F, QComboBox* C, qint32 Ficha, const QString& vSQLLlenar,
                              const QString& vClaveLlenar, OpcionesFichaCombo& opciones);
  static void AbrirFichaCombo(QWidget* F, QComboBox* C, qint32 Ficha, const QString& vSQLLlenar,
                              const QString& vClaveLlenar);

  // The key press of a combo bound to card Ficha: Enter (13) with nothing
  // selected checks or searches the typed code, Space (32) opens the card.
  // KeyAscii comes back 0 when the key was used up.
  static void ComboFichaKeyPress(QWidget* F, QComboBox* C, qint32 Ficha, int& KeyAscii,
                                 const OpcionesTeclaFicha& opciones);
  static void ComboFichaKeyPress(QWidget* F, QComboBox* C, qint32 Ficha, int& KeyAscii);

  // Fills a combo (normally a card's code box) or a list box with the column
  // Clave of a table or query, as clsDB.LlenarComboBox_ListBox does without
  // item data. A combo whose unlimited fill finds more than
  // kUmbralListaLarga rows gets the list page by page (ListasLargas), in key
  // order. False when the source could not be read.
  static bool LlenarComboCodigo(QWidget* C, const QString& vOrigen, const QString& Clave, bool LimpiarLista = true,
                                bool PosicionarInicial = false, qint32 LimiteListadoLlenar = 0,
                                bool NoLlenarSiTraspasaLimite = false, bool Asincrono = false, clsDB* db = nullptr);
};
