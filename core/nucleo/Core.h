#pragma once
#include <QString>

#include <optional>

class clsSQLSyntaxEngine;

// Small shared services of the main program that many windows call: the
// serial-identity conversions of mobile phones (ESN and MEID), hexadecimal
// conversions, GUIDs, numbered texts, the category-picker SQL and a few
// session checks. Everything is a free function; the only state is the two
// remembered category choices.
class Core {
 public:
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
  // text of another length is taken as an MEID.
  static QString ESNDecimalAHexadecimal(const QString& esn);
  // 8 hex digits (2 + 6) -> 11 decimal digits (3 + 8). Another length gives
  // only the serial part: its last 6 characters as 8 digits.
  static QString ESNHexadecimalADecimal(const QString& esn);
  // 18 decimal digits (manufacturer 10, serial 8) -> 14 hex digits (8 + 6);
  // any other input gives an empty text.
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

  // --- Category pickers.
  // "Aplica... = <true>" for each filter present, then "Activo = <true>",
  // joined by " AND ".
  static QString CondicionCategorias(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis);
  static QString SQLCategoriasTransaccion(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis);
  static QString SQLCategoriasRenglon(const FiltrosCategoria& filtros, const clsSQLSyntaxEngine& sintaxis);
  // Whether the line picker asks: a required category on a line without one
  // always asks; otherwise the department decides.
  static bool DebePedirCategoriaRenglon(bool departamentoSolicita, bool obligatoria, const QString& categoriaActual);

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
};
