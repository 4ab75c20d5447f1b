#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "numeros/Monto.h"

class IIntervalos;
class QComboBox;
class QWidget;
class clsDB;
class clsEstacionDeTrabajo;
class clsRecordset;
class clsSQLSyntaxEngine;

// Small shared services of the main program that many windows call: the
// start screen of the user's group, pick-one and text prompts, the category
// pickers, the serial-identity conversions of mobile phones (ESN and MEID),
// hexadecimal conversions, GUIDs, numbered texts, external databases, and a
// few session checks and stamps. Everything is a free function; the state is
// the start card, the two remembered category choices and the application's
// database and workstation, which the start-up hands over.
//
// Windows are shown through IVentanasCore (the widget layer installs it), and
// the windows of later parts of the system through their services in
// vecinos/, so nothing here needs widgets.
class Core {
 public:
  // The main program's module tag.
  static const QString kModuloPrincipal;  // "VELMORA"
  // No start screen: the ribbon main window is shown.
  static constexpr qint32 kSinFichaInicio = -1;
  // The right every external-database action needs besides its own.
  static constexpr qint32 kPermisoDBExterna = 521;
  static constexpr int kCadenaCategoriaTransaccion = 37021;

  // Which "Aplica..." columns restrict a category list. Only presence counts:
  // a filter given as false still adds its condition.
  struct FiltrosCategoria {
    std::optional<bool> ingresoMercancia;
    std::optional<bool> egresoMercancia;
    std::optional<bool> ventasPorOficina;
    std::optional<bool> puntoDeVenta;
  };

  // --- Serial identities. Upper-case hexadecimal; a failed conversion (a
  // character that is not a digit of the input's base, an empty text) gives
  // an empty text.
  // 11 decimal digits (maker 3, serial 8) -> 8 hex digits (2 + 6). A numeric
  // text of another length is taken as an MEID. A maker above 255 or a serial
  // above FFFFFF gives an empty text.
  static QString ESNDecimalAHexadecimal(const QString& esn);
  // 8 hex digits (2 + 6) -> 11 decimal digits (3 + 8). Another length gives
  // only the serial part: its last 6 characters as 8 digits.
  static QString ESNHexadecimalADecimal(const QString& esn);
  // 18 decimal digits (manufacturer 10, serial 8) -> 14 hex digits (8 + 6);
  // a manufacturer above FFFFFFFF, a serial above FFFFFF or any other input
  // gives an empty text.
  static QString MEIDDecimalAHexadecimal(const QString& meid);
  // 14 hex digits (8 + 6) -> 18 decimal digits (10 + 8). Another length
  // gives only the serial part: its last 6 characters as 8 digits.
  static QString MEIDHexadecimalADecimal(const QString& meid);

  // Value of a hexadecimal text; digits 0-9 and a-f in either case count,
  // any other character adds nothing. Exact up to 15 decimal digits.
  static double HexadecimalADecimal(const QString& hex);
  // Upper-case hexadecimal of the integer part of a decimal number of up to
  // 28 digits, no leading zeros; empty for 0, for a negative number and for
  // a text that is not such a number.
  static QString DecimalAHexadecimal(const QString& decimal);
  static QString DecimalAHexadecimal(quint64 valor);

  // Puts zeros in front and keeps the rightmost `ancho` characters, so a
  // value longer than its field loses its leading characters.
  static QString RellenarCeros(const QString& valor, int ancho);

  // A new GUID in registry form: braces, upper case, 38 characters.
  static QString NuevoGUID();

  // Numbered text of the program with every "%1" replaced by the product
  // name; empty when the number is unknown.
  static QString CargarTextoRecurso(int numero, const QString& producto = QStringLiteral("Velmora"));

  // --- The application's objects, which the procedures below use when the
  // caller names none. Not owned; the start-up sets them once the database
  // is open and clears them (nullptr) before releasing them.
  static void EstablecerAplicacion(clsDB* db, clsEstacionDeTrabajo* estacion);
  static clsDB* BaseDatosAplicacion();
  static clsEstacionDeTrabajo* EstacionAplicacion();

  // --- Start screen of the user's group.
  // Looks up the screen of the logged-in user's group for the main module
  // and sets FichaInicio to its card; kSinFichaInicio when the group has
  // none, the screen is not one of the known ones (names compare with
  // case), or the query cannot be run.
  static void PantallaInicioGrupo(clsDB* db = nullptr);
  // The card the start screen opens; kSinFichaInicio when there is none.
  static qint32 FichaInicio();
  static void FichaInicio(qint32 ficha);
  // The card of a screen name; kSinFichaInicio for any other name.
  static qint32 FichaDePantalla(const QString& idPantalla);

  // --- Prompts.
  // Pick-one list over a query whose first column is the key and second the
  // text shown (db: the application's when null). The key is cleared first.
  // One row or none returns at once, without a window: true with the single
  // key or an empty one. Several rows show the list, preselecting that key
  // (else the first row); true with the chosen key, false when cancelled.
  // With eleccionObligatoria the list cannot be cancelled. A query that
  // cannot be run (its error shown), or no database, gives false.
  static bool PedirElementoLista(const QString& sql, QString& clave, const QString& prompt = {},
                                 const QString& preseleccion = {}, bool eleccionObligatoria = false,
                                 const QString& caption = {}, clsDB* db = nullptr);
  // The free-text prompt over the owner, starting with texto; in the touch
  // layout when the workstation works by touch or the caller asks for it.
  // Returns the text it holds when closed.
  static QString PedirDescripcion(const QString& texto, const QString& titulo = {}, qint32 maximoCaracteres = 0,
                                  QWidget* dueno = nullptr, bool forzarTouch = false);
  // The list-entry dialog over the owner; a description is required when
  // descripcion is not empty. Its result, and whether it was accepted.
  static QString PedirLista(QWidget* dueno, bool& seAcepto, const QString& descripcion = {});
  // The money-counting window over the owner; its grand total.
  static Monto ContarDinero(QWidget* dueno);
  // The company bank accounts window; its close button disabled when asked.
  static void MostrarBancosCompania(bool deshabilitarCerrar);
  // The message window with text and title; nothing for an empty text.
  static void MostrarMensaje(const QString& texto, const QString& titulo = {});
  // The System Options window over the calling window (which may be null).
  static bool AbrirOpcionesSistema(QWidget* llamador);
  // Takes the combo out of the tab order while locked, keeping its text.
  static void BloquearCombo(QComboBox* combo, bool bloquear);
  // A new parameter-dialog object of the report library; never null.
  static std::unique_ptr<IIntervalos> CrearIntervalos();

  // --- Category pickers.
  // "Aplica... = <true>" for each filter present, then "Activo = <true>",
  // joined by " AND ".
  static QString CondicionCategorias(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis);
  static QString SQLCategoriasTransaccion(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis);
  static QString SQLCategoriasRenglon(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis);
  // Whether the line picker asks: a required category on a line without one
  // always asks; otherwise the department decides.
  static bool DebePedirCategoriaRenglon(bool departamentoSolicita, bool obligatoria, const QString& categoriaActual);

  // The transaction-category picker over the categories that apply (only the
  // filters given count). True and the chosen key (empty when there is no
  // category to choose), which is remembered; false when cancelled, and the
  // category is then left as it was.
  static bool SeleccionarCategoriaTransaccion(QString& categoria, const FiltrosCategoria& filtros = {});
  // The line-category picker for a document line of item idItem whose
  // category is `categoria`. False, and the category untouched, when the
  // item's department does not ask (see DebePedirCategoriaRenglon) or the
  // user cancelled; true once a category was chosen. The choice is
  // required when the department obliges it.
  static bool SeleccionarCategoriaRenglon(const QString& idItem, QString& categoria,
                                          const FiltrosCategoria& filtros = {});
  // Whether the department of item idItem asks for a line category, and in
  // *obligatoria whether it obliges one. An unknown item gives false and false.
  static bool DepartamentoPideCategoria(const QString& idItem, bool& obligatoria);

  // Last choices, offered preselected next time; they last for the process.
  static QString UltimaCategoriaTransaccion();
  static void UltimaCategoriaTransaccion(const QString& valor);
  static QString UltimaCategoriaRenglon();
  static void UltimaCategoriaRenglon(const QString& valor);

  // --- Session checks (prompts through the prompt service).
  // True when the logged-in user is DEF (any case); otherwise, when asked,
  // warns that the product must be entered as DEF.
  static bool EsUsuarioDEF(bool avisar, const QString& producto = QStringLiteral("Velmora"));
  // This program is never started as an automation server, so every run is
  // independent; kept so callers read as they do for the other checks.
  static bool EjecucionIndependiente(bool avisar, const QString& producto = QStringLiteral("Velmora"));
  // True when the user holds the external-database right and then the given
  // one; each refusal is told and no other user is asked to authorise.
  static bool TienePermisoDBExterna(qint32 permiso);
  // This installation is the web-exchange server.
  static bool EsServidorVWEB();
  // Stamps the current row of rs with ModificadoPor (the session user in
  // upper case) and ModificadoFecha (the server's clock) for the caller's
  // Update. A table without those columns is left alone, and so is the date
  // when the server's clock cannot be read.
  static void EstamparModificacion(clsRecordset& rs);
  // Reloads the current company's currency.
  static void RefrescarMonedaCompania();

  // --- External databases (table DBExterna).
  // Opens an external database: the active one or the one with that id,
  // read from the main database (the application's when null). On success
  // db and sintaxis hold its database object and its dialect's builder.
  // False when there is no such row, its connection string does not open,
  // the connection fails (its own warnings tell why) or, for a database
  // chosen by id and unless noValidarVersion, its "DBVERSION" differs from
  // this one's ("Conflicto de Versiones").
  static bool AbrirDBExterna(std::unique_ptr<clsDB>& db, std::unique_ptr<clsSQLSyntaxEngine>& sintaxis,
                             const QString& idDBExterna, bool usarActiva, bool noValidarVersion,
                             clsDB* principal = nullptr);
  // The external database of warehouse idDeposito of the current inventory
  // when it is kept in one (Tipo 1); empty otherwise.
  static QString DBExternaDeposito(const QString& idDeposito, clsDB* db = nullptr);
  // After the user confirms, exports the rows of `tabla` with those keys to
  // external database idDBExterna (the user chooses one when empty) through
  // the synchronisation window over `ventana`; tells the success. True when
  // it succeeded.
  static bool ExportarTablaSimpleADBExterna(const QString& titulo, const QString& tabla, const QStringList& claves,
                                            QWidget* ventana, const QString& idDBExterna);
};
