#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "BaseDePruebas.h"
#include "ImpresionQt.h"

// Fixture for tests that run on every engine: each test gets a fresh, empty
// database of its parameter's engine. MariaDB is skipped only when
// VELMORA_SIN_MARIADB=1; a server that does not start fails the test.
//
//   class MiPrueba : public PruebaConMotor {};
//   TEST_P(MiPrueba, ...) { QSqlQuery q(db()); ... }
//   VELMORA_EN_CADA_MOTOR(MiPrueba);
class PruebaConMotor : public ::testing::TestWithParam<MotorPrueba> {
 protected:
  void SetUp() override;
  void TearDown() override { base_.reset(); }

  MotorPrueba motor() const { return GetParam(); }
  QSqlDatabase db() const { return base_->db(); }
  BaseDePruebas& base() { return *base_; }

 private:
  std::unique_ptr<BaseDePruebas> base_;
};

struct NombreDeMotor {
  std::string operator()(const ::testing::TestParamInfo<MotorPrueba>& info) const {
    return nombreMotor(info.param);
  }
};

#define VELMORA_EN_CADA_MOTOR(Fixture)                                                                     \
  INSTANTIATE_TEST_SUITE_P(Motores, Fixture, ::testing::Values(MotorPrueba::SQLite, MotorPrueba::MariaDB), \
                           NombreDeMotor())
