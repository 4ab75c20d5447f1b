#pragma once
#include <QString>
#include <QtGlobal>

#include <array>

class clsZelVuzazir;

// The vertical spacing, in printer lines, before each of the five fields a
// BMC/HKA printer fills on a cheque's front (amount in figures, "NO
// ENDOSABLE", payee, amount in words, place and date), kept per
// workstation in section "IFBMC" as text values. The window and the driver
// share these defaults, so a workstation where nobody set them prints as
// the window shows.
struct EspaciosChequeIF {
  static constexpr int kCampos = 5;
  static constexpr std::array<qint32, kCampos> kPredeterminados{0, 2, 2, 3, 2};

  std::array<qint32, kCampos> Lineas = kPredeterminados;

  // "EspacioFrontalCheque_F1" to "_F5"; campo 0 to 4.
  static QString NombreValor(int campo);
  // A missing value, or one that is not a non-negative whole number, reads
  // as its default.
  static EspaciosChequeIF Cargar(const clsZelVuzazir& zel);
  // F1 to F5 in order; false at the first write that failed.
  bool Guardar(const clsZelVuzazir& zel) const;
};
