#pragma once

enum class SocialType { None, Facebook, Apple };
