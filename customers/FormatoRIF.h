#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

#include "IInfoFiscalCliente.h"
#include "TablaCodigoRIF.h"

class clsDB;
class ICajaTexto;
class IListaSeleccion;

// How every window that types, shows or checks a tax id reaches the
// taxpayer identity of the company's country: the trio of a tax-id box, a
// taxpayer-type list and a person-type list, filled and checked from it.
// Nothing is kept between calls: each asks for a fresh identity object.
//
// When the company's country has no identity, the lists are left as they
// are (possibly empty) and the box keeps what was typed; the codes a card
// stores come from CodigoLista, which reads such a list as 0.
class FormatoRIF {
 public:
  // A new identity object for the country code, nullptr when the country has
  // none. An empty code is first replaced, in the caller's variable, by the
  // company's country code. The code is compared lower-cased and untrimmed.
  static std::unique_ptr<IInfoFiscalCliente> InfoFiscalCliente(QString& pais);

  // Leaving the tax-id box: re-recognises its text and rewrites the box and
  // both lists. Cancel is never set (leaving the box is never refused). Mind
  // the order: the person-type list comes before the taxpayer-type list.
  static void ValidarCampoRIF(ICajaTexto& txtRIF, bool& Cancel, IListaSeleccion* cmbPersoneriaCliente = nullptr,
                              IListaSeleccion* cmbTipoCliente = nullptr);

  // After the box was rewritten from what the user typed: when the rewrite
  // lost digits of the typed text (a check digit that did not verify, or a
  // number too long for the country), the typed text goes back into the box
  // to be corrected and the user is told. True when that happened. A typed
  // text with no digits, or one whose digits all survive (leading zeros
  // added, dashes and letters tidied), is left as rewritten.
  static bool AvisarSiSeCorto(ICajaTexto& txtRIF, const QString& tecleado);

  // The tax id a card is about to store, as the company country writes it:
  // the form the box takes for a valid id, or the text as it is when the
  // box is empty or the country has no identity. No value when the
  // country's rules do not take it, or when writing it in the country's
  // form would lose digits typed: the card then refuses the save with
  // AvisarIdentificacionInvalida and keeps the box as it is. The id the
  // record already held (`guardado`, stored before these rules) is kept
  // as it is while it is not changed.
  static std::optional<QString> RIFParaGuardar(const QString& texto, const QString& guardado = {});

  // Tells that `id` is not a valid tax id, in the company country's words
  // ("Este RNC introducido ... es inválido").
  static void AvisarIdentificacionInvalida(const QString& id);

  // Shows a stored id in the trio and, when it is valid and a code box and a
  // table are given, proposes its code form as the record's code.
  static void MostrarRIF(clsDB* db, ICajaTexto& txtRIF, const QString& RIF, IListaSeleccion* cmbTipoCliente,
                         IListaSeleccion* cmbPersoneriaCliente, ICajaTexto* cmbCodigo, bool Agregando,
                         TablaCodigoRIF tabla);

  // While a record is being added, the code box takes the id (as given)
  // when no row of the table has that code. A blank id, an existing row or
  // a failed query change nothing.
  static void ProponerCodigoRIF(clsDB& db, ICajaTexto& cmbCodigo, bool Agregando, TablaCodigoRIF tabla,
                                const QString& id);

  // The four taxpayer types (the country's two titles, "Exportador",
  // "Exento"), the first selected.
  static void LlenarComboTipoContribuyente(IListaSeleccion& cmbTipoCliente);
  // The two person types (natural, legal), the first selected.
  static void LlenarComboPersoneria(IListaSeleccion& cmbPersoneriaCliente);

  // The plain recognise-and-fill a country's identity may use as its own:
  // the box gets the code form, the taxpayer list 1 for a registration
  // number, the person list the person type; an unrecognised text empties
  // the box and selects 0 in both. Absent lists are skipped, positions a
  // list lacks ignored.
  static void LlenarRifGenerico(IInfoFiscalCliente& identidad, ICajaTexto& txtRIF, const QString& texto,
                                IListaSeleccion* cmbTipoCliente = nullptr,
                                IListaSeleccion* cmbPersoneriaCliente = nullptr);

  // The code a card stores for a taxpayer-type or person-type list: the
  // selected position, 0 when the list is absent or selects nothing (as
  // when the country has no identity to fill it).
  static qint32 CodigoLista(const IListaSeleccion* lista);
};
