/*
 * Describes the columns of the clinical record, with the table and width of each text column, and
 * converts form text into values that fit them. Ancho finds a column's width, and ValorTexto or
 * ValorLista applies a width to a text. Typed text goes through ValorTexto, which normalises it
 * and passes it on; ValorLista does the cutting and turns empty text into NULL. The column arrays
 * are constant and nothing here touches the database.
 */
#include "CamposFichaClinica.h"

namespace {

using C = CamposFichaClinica;
// One-letter aliases for the three tables, used only to keep the rows below short.
constexpr C::Tabla P = C::DatosPersonales;
constexpr C::Tabla M = C::HistoriaMedica;
constexpr C::Tabla O = C::HistoriaOdontologica;

// Each row gives the table, the column and its width. The array size is fixed by kTextos: one row
// too many does not compile, but one too few does and leaves a blank entry at the end. Textos
// exposes this order, so inserting a row shifts the index of those after it.
const std::array<C::Campo, C::kTextos> kColumnasTexto = {{
    // Personal data and the insurance condition.
    {P, "Ocupacion", 50},
    {P, "Telefonos", 50},
    {P, "Celular", 30},
    {M, "CondicionSeguroPacienteTipoUsuarioDescripcion", 100},
    {M, "CondicionSeguroPacienteEPS", 100},
    {M, "CondicionSeguroPacienteBeneficiario", 100},
    {M, "CondicionSeguroPacienteCotizante", 100},
    {P, "MotivoConsulta", 255},
    {M, "FamObservaciones", 500},
    // Personal history.
    {M, "PerHospitalizacion", 100},
    {M, "PerCirugias", 100},
    {M, "PerCardiopatias", 100},
    {M, "PerHiperTension", 100},
    {M, "PerCancer", 100},
    {M, "PerEnfHepaticas", 100},
    {M, "PerAlergias", 100},
    {M, "PerArtritisReumatoidea", 100},
    {M, "PerDiscrasiaSanguinea", 100},
    {M, "PerDiabetes", 100},
    {M, "PerEpilepsia", 100},
    {M, "PerEnfDermatologica", 100},
    {M, "PerEnfGastroIntestinal", 100},
    {M, "PerInmunodeficiencias", 100},
    {M, "PerEnfRespiratorias", 100},
    {M, "PerEnfEndocrinas", 100},
    {M, "PerIngestMedicamentos", 100},
    {M, "PerSisNervioso", 100},
    {M, "PerEmbarazo", 100},
    {M, "PerFiebreReumatica", 100},
    {M, "PerOtros", 255},
    {M, "PerObservaciones", 500},
    // Physical examination.
    {M, "ExFisPresionArterial", 20},
    {M, "ExFisTemp", 20},
    {M, "ExFisPulso", 20},
    {M, "ExFisRespiracion", 20},
    // Oral examination.
    {O, "ExOralLabios", 100},
    {O, "ExOralLengua", 100},
    {O, "ExOralPaladar", 100},
    {O, "ExOralGlandulas", 100},
    {O, "ExOralMucosaOral", 100},
    {O, "ExOralEncias", 100},
    {O, "ExOralOclusion", 100},
    {O, "ExOralPisoDeBoca", 100},
    {O, "ExOralCarrillos", 100},
    {O, "ExOralFrenillos", 100},
    {O, "ExOralATM", 100},
    {O, "ExOralMaxilares", 100},
    {O, "ExOralBruxismo", 100},
    {O, "ExOralHabitos", 100},
    {O, "ExOralObservaciones", 500},
    // Periodontal examination.
    {O, "ExPerioEncia", 100},
    {O, "ExPerioSangrado", 100},
    {O, "ExPerioMovilidad", 100},
    {O, "ExPerioCalculo", 100},
    {O, "ExPerioExudado", 100},
    {O, "ExPerioHalitosis", 100},
    {O, "ExPerioObservaciones", 500},
    // Cranio-mandibular examination.
    {O, "ExCraSimetriaFacial", 100},
    {O, "ExCraCompLabial", 100},
    {O, "ExCraPerfil", 100},
    {O, "ExCraAbrasion", 100},
    {O, "ExCraApinamiento", 100},
    {O, "ExCraDiastesmas", 100},
    {O, "ExCraNormal", 100},
    {O, "ExCraErosion", 100},
    {O, "ExCraTipoMordida", 100},
    {O, "ExCraRuidosArticulares", 100},
    {O, "ExCraObservaciones", 500},
    {O, "ExRadiografico", 500},
    // Diagnosis and plan.
    {O, "Diagnostico", 1000},
    {O, "PlanTratamiento", 1000},
    {O, "Modificaciones", 1000},
}};

// These are bare names without a width, so Ancho does not know them and returns 0. The size rule
// of the text columns applies here too, with kFamilia.
const std::array<const char*, C::kFamilia> kColumnasFamilia = {
    "FamCancer",   "FamCardiopatias", "FamEnfHemorragicas",   "FamArtritis",
    "FamDiabetes", "FamEpilepsia",    "FamTBC",               "FamAlergias",
    "FamEnfDermatologicas", "FamAnomaliasCongenitas", "FamEnfMental", "FamTomaMedicamentos",
};

}  // namespace

const std::array<CamposFichaClinica::Campo, CamposFichaClinica::kTextos>& CamposFichaClinica::Textos() {
  return kColumnasTexto;
}

const std::array<const char*, CamposFichaClinica::kFamilia>& CamposFichaClinica::Familia() { return kColumnasFamilia; }

// This column and that of TipoUsuario are kept out of the text array, so code walking Textos must
// handle them separately.
CamposFichaClinica::Campo CamposFichaClinica::EstadoCivil() { return {DatosPersonales, "EstadoCivil", 20}; }

CamposFichaClinica::Campo CamposFichaClinica::TipoUsuario() {
  return {HistoriaMedica, "CondicionSeguroPacienteTipoUsuario", 30};
}

QString CamposFichaClinica::NombreTabla(Tabla tabla) {
  switch (tabla) {
    case DatosPersonales:
      return QStringLiteral("ClientesPacientesDatosPersonales");
    case HistoriaMedica:
      return QStringLiteral("ClientesPacientesHistoriaMedica");
    case HistoriaOdontologica:
      return QStringLiteral("ClientesPacientesHistoriaOdontologica");
  }
  // Reached only by a value outside the enumeration; the empty name has to be caught before it is
  // built into SQL.
  return {};
}

// Names match without regard to case: "celular" gives 30. An unknown column gives 0, which
// ValorLista takes as no limit, so a misspelt name turns the cut off without any error.
int CamposFichaClinica::Ancho(const QString& columna) {
  for (const Campo& c : kColumnasTexto)
    if (columna.compare(QLatin1String(c.columna), Qt::CaseInsensitive) == 0) return c.ancho;
  for (const Campo& c : {EstadoCivil(), TipoUsuario()})
    if (columna.compare(QLatin1String(c.columna), Qt::CaseInsensitive) == 0) return c.ancho;
  return 0;
}

QString CamposFichaClinica::Normalizar(const QString& texto) { return texto.trimmed().toUpper(); }

QVariant CamposFichaClinica::ValorTexto(const QString& texto, int ancho) {
  // Normalising must come before the cut: leading blanks would use up width, and upper-casing can
  // lengthen a text, as "ß" becomes "SS".
  return ValorLista(Normalizar(texto), ancho);
}

// Case and outer blanks are kept as long as the text fits; only a text that is cut gets trimmed.
// The null carries the string type, so it can be bound to a text column.
QVariant CamposFichaClinica::ValorLista(const QString& texto, int ancho) {
  if (texto.isEmpty()) return QVariant(QMetaType::fromType<QString>());
  // Never split a character made of two code units at the cut.
  qsizetype n = ancho > 0 ? qMin<qsizetype>(texto.size(), ancho) : texto.size();
  // With width 5 and four letters followed by an emoji, the size is 6 and the cut would fall after
  // the first half of the emoji; n drops to 4 and the whole emoji goes.
  if (n > 0 && n < texto.size() && texto.at(n - 1).isHighSurrogate()) --n;
  // What the cut leaves at its end is trimmed too.
  const QString cortado = n < texto.size() ? texto.left(n).trimmed() : texto;
  // A cut can leave only blanks, as with four leading spaces and width 3; that becomes NULL like
  // any empty text.
  if (cortado.isEmpty()) return QVariant(QMetaType::fromType<QString>());
  return cortado;
}
