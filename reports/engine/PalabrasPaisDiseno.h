#pragma once
#include <QString>

#include <array>

class ReporteGrafico;
struct ControlReporte;
struct SeccionesPlantilla;

// The built-in designs are worded as a Venezuelan shop's documents and
// books read ("RIF", "RIF / C.I.", "IVA", "Reporte Z"); a company of another
// country reads its own words on the same designs: its tax id's name, the
// name of a person's id, its tax's abbreviation, and no closing report
// where its country names none. The words come from the country's tax
// identity (TextosPais, ImpuestosPais); a Venezuelan company's designs stay
// as they are.
class PalabrasPaisDiseno {
 public:
  struct Palabras {
    QString identificacion;         // "RIF", "RNC", "RFC", "NIT", "RUC"
    QString identificacionPersona;  // a customer's: "RIF / CI", "RNC / CI", "RFC"...
    QString siglas;                 // "IVA", "ITBIS", "ITBMS"
    // What the country calls a rate where the designs say "Alícuota" or
    // "ALÍC." ("Tasa", "Tarifa"); empty where the designs' word is its own.
    QString tasa;
    bool reporteZ = true;           // the country names a fiscal printer's closing report
    // The widest document number the country's series spell (a Dominican
    // voucher's NCF); empty where the designs' boxes take every number.
    QString numeroMasLargo;
    // The country's three rate classes as a sentence names them ("tasa
    // general", "tasa región fronteriza", "tasa cero"), where the designs
    // say "alícuota general", "alícuota reducida" and "alícuota general
    // más adicional"; empty where those are the country's own.
    std::array<QString, 3> clases;
    // The designs keep what only Venezuela's documents and return carry:
    // the control number and the transaction type of a book's line, the
    // return's refunds and exonerated debit certificates, and the article of
    // its income-tax regulation in a report's name.
    bool formasVenezolanas = true;
    // What the country calls the number a supplier's document carries
    // besides its own ("NCF"): where it has a name, a purchase book shows
    // that column under it, wherever Venezuela's forms are left out.
    QString numeroControlProveedor;
    // A purchase book shows each supplier's fiscal classification ("S.R.",
    // "N.R.", "N.D."), which only sorts the VAT withheld: where the suppliers
    // card does not ask it (outside Venezuela, a company that withholds no
    // VAT) the column is left out.
    bool clasificacionProveedor = true;
  };

  // The words of a country (code in any case; empty: the current company's).
  static Palabras DePais(const QString& pais);

  // A label's caption in those words: "RIF / C.I.:" becomes the person's id
  // caption, the word RIF the tax id's name and the word IVA (or I.V.A.)
  // the tax's abbreviation, the word Alícuota (or ALÍC.) the country's word
  // for a rate; anything else stays.
  static QString Traducir(const QString& texto, const Palabras& p);

  // Every label of the design in those words; where the country names no
  // closing report, the labels of the Z report and the fields that show its
  // number are hidden. A box that shows a document's number and is too
  // narrow for the country's widest one prints it in letters small enough
  // to show it whole (a Venezuelan design's column cut an NCF), down to
  // kPuntosMinimos.
  static constexpr double kPuntosMinimos = 4;
  static void Aplicar(ReporteGrafico& r, const Palabras& p);

  // A text template's own words (what stands outside its tags) in those
  // words: the caption of a customer's id ("RIF/CI:") becomes the
  // country's, padded to the caption it replaces so the line keeps its
  // columns. A Venezuelan template stays as it is.
  static void Aplicar(SeccionesPlantilla& plantilla, const Palabras& p);

  // The letters, in points, at which `texto` fits the box on one line: its
  // own when it fits, smaller down to kPuntosMinimos when it does not.
  static double PuntosQueCaben(const ControlReporte& c, const QString& texto);

 private:
  // Outside Venezuela: the book columns and the return's lines only its
  // documents and form carry are hidden, the return's lines below a hidden
  // one closing up; a supplier's control number the country names is
  // shown under that name, a supplier's fiscal classification only where
  // it is asked.
  static void QuitarLoAjeno(ReporteGrafico& r, const Palabras& p);
};
