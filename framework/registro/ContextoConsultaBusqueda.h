#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "ServiciosRegistroFichas.h"

class clsFTS;
class clsSQLSyntaxEngine;

// What a card's look-up query is built from: the dialect, the session, the
// caller's request, and the pieces every look-up shares (captions from the
// string table, the search condition over the searched columns, the two
// common shapes of a query). Each part of the program registers the queries
// of its own cards with RegistroConsultasBusqueda and writes them from
// these pieces, so that every value the caller or the user gives reaches
// the text only as a literal of the dialect.
class ContextoConsultaBusqueda {
 public:
  using Busqueda = ServiciosRegistroFichas::BusquedaFicha;

  // What the queries read of the session.
  struct Entorno {
    QString compania, sede, inventario;
    // The workstation captures a second item description.
    bool capItems2Descripciones = false;
    // The acronym of the default tax of class 0; nullopt when there is none.
    std::function<std::optional<QString>()> siglasImpuestoPredeterminado;
    // The full-text service of the connection; nullptr: never full text.
    clsFTS* fts = nullptr;
  };

  // The column format texts the search window receives.
  static constexpr const char* kFormatoUno = "_l";
  static constexpr const char* kFormatoDos = "_l_";
  static constexpr const char* kFormatoItems = "_l__";
  static constexpr const char* kFormatoMonedas = "___";
  static constexpr const char* kModoDirecto = "directo";

  // String-table numbers of the look-up columns' captions.
  enum Titulo : int {
    kUsuario = 35003,
    kCodigo = 35008,
    kDescripcion = 35016,
    kTelefonos = 35026,
    kDiasCredito = 35030,
    kMarca = 35040,
    kDepartamento = 35042,
    kCostoActual = 35050,
    kFecha = 35062,
    kFactorCambio = 35084,
    kMoneda = 35097,
    kSimbolo = 35098,
    kNombre = 35105,
    kGrupo = 35106,
    kLista = 35108,
    kPrecio = 35110,
    kDescripcionSinAcento = 35117,
    kMas = 35131,
    kMonto = 35157,
    kProveedor = 35162,
    kDocumento = 35168,
    kNombreCorto = 35333,
    kVendedor = 36841,
    kIngreso = 36859,
  };

  // A condition that no row meets: what a look-up runs when a value it was
  // given cannot be written safely.
  static QString NingunaFila();

  // The three are the caller's and outlive the context.
  ContextoConsultaBusqueda(const clsSQLSyntaxEngine& sintaxis, const Entorno& entorno, Busqueda& busqueda);

  const clsSQLSyntaxEngine& s() const { return s_; }
  const Entorno& entorno() const { return e_; }
  // The request; its column format is written back through formato.
  Busqueda& busqueda() const { return b_; }
  // Something was typed.
  bool hayTexto() const { return hayTexto_; }
  // The column format the search window uses for this card.
  void formato(const char* formato) const;

  // A caption of the string table as a column alias.
  QString caption(int id) const;
  // A text as a column alias.
  QString alias(const QString& texto) const;
  // What was typed searched over the columns: containing, or equal when
  // the caller asks for an exact match (only the first column then, where
  // exactaEstrecha).
  QString condicionBusqueda(const QStringList& columnas, bool exactaEstrecha) const;
  // The ranked rows of the full-text engine for what was typed over the
  // table's columns; empty when the full-text form does not apply (nothing
  // typed, an exact match, the caller does not allow it, no usable
  // catalogue, or a text the engine cannot search).
  QString rangoTextoCompleto(const QString& tabla, const QStringList& columnas) const;

  // SELECT columnas FROM tabla, with the card's fixed conditions and the
  // search over buscadas when something was typed.
  QString simple(const QString& tabla, const QStringList& columnas, const QStringList& buscadas,
                 bool exactaEstrecha, const QString& fijas = {}) const;
  // The same for a card whose key is a number: a typed text that is not
  // one finds nothing.
  QString porNumero(const QString& columnas, const QString& fuente, const QString& fijas,
                    const QString& columnaNumero) const;

  // "a, b, c".
  static QString unir(const QStringList& partes);
  // " WHERE a AND b" over the conditions that are not empty, or nothing.
  static QString donde(const QStringList& condiciones);

 private:
  const clsSQLSyntaxEngine& s_;
  const Entorno& e_;
  Busqueda& b_;
  bool hayTexto_ = false;
};
